// The battle lobby: the adventure map, a chapter at a time, and the ways into the other modes.
#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Tween.h"
#include "lobby/LobbyUI.h"
#include "lobby/UserInfoUI.h"
#include "modes/arena/ArenaPanel.h"
#include "net/Requests.h"
#include "net/protocol/messages/Reward.h"
#include "screens/battle/BattleKinds.h"
#include "screens/rewards/FirstClearItemUI.h"

namespace ff {
namespace {

using enum LobbyPage;

constexpr float kMapFadeSeconds = 0.3f;

}  // namespace

void LobbyUI::ShowBattleLobby() {
    Send<C2S_GetFeverTimeInfo>();
    Owner().SetActive(true);
    SoundManager::Instance->PlayMusic("LobbyBGM");
    UserInfoUI::Instance->HideUserProfile();
    HideLobbyButtonPanel();
    _battleLobbyPanel->SetActive(true);
    ShowArenaLevel();
    // The map is drawn before ReturnFromBattle, which may move on to another page or start the
    // next battle.
    SetMissionPage();
    ReturnFromBattle();
    // Cleared last, because ReturnFromBattle reads the battle type to find the page to go back to.
    BattleManager::Instance->SetBattleType(eBattle_None);
}

void LobbyUI::ShowArenaLevel() {
    // The required level is shown only below it; a player exactly at that level no longer sees it.
    const bool belowArena = UserInfo::Instance->_level < ArenaPanel::kArenaLevel;
    Obj_ArenaLevel->SetActive(belowArena);
    if (belowArena) {
        Label_ArenaLevel->SetText(GameText("LobbyUI_ArenaLevel", ArenaPanel::kArenaLevel));
    }
}

void LobbyUI::ReturnFromBattle() {
    // A battle returns to the page that it was started from.
    if (const LobbyPage page = KindOf(BattleManager::Instance->_battleType).modePage; page != kStateNone) {
        if (HasScreen(page)) {
            LeaveFor(page);
        }
        // Returns even when the page has no screen, so a battle of another mode doesn't set off
        // the adventure's replay or auto-repeat.
        return;
    }
    OnBossBattleCloseButtonClick();
    ContinueAdventure();
}

void LobbyUI::OnBattleButtonClick() {
    // Lets Update follow the cleared count again; OnHomeButtonClick stops it.
    _bHome = false;
    UserInfoUI::Instance->ChangeState(kBattleLobby);
}

void LobbyUI::OnHomeButtonClick() {
    _bHome = true;
    ShowLobbyButtonPanel();
    _battleLobbyPanel->SetActive(false);
    // The back key passes this window by, and would leave it over the main lobby.
    _firstClearUI->Hide();
    UserInfoUI::Instance->ShowUserProfile();
}

void LobbyUI::Update() {
    HideTipUnderTutorial();
    // Redraws the map when the cleared count changes while the battle lobby is in use.
    // SetMissionPage stores the new count, so each change causes one redraw and not one per frame.
    if (!_bHome && _clearMissionIndex != UserInfo::Instance->_missionClearIndex) {
        SetMissionPage();
    }
}

void LobbyUI::SetMissionPage() {
    _lastMissionPage = GlobalValue("LastAdvPage");
    _clearMissionIndex = UserInfo::Instance->_missionClearIndex;
    // -1 means that no page has been chosen yet. The first draw opens on the page of the next
    // stage to clear: with nine stages a page, 20 cleared gives 20 / 9 = 2, the third page. The
    // cap matters once everything is cleared, when the division gives one page too many. Later
    // calls keep the page the player has turned to.
    if (_missionPage == -1) {
        _missionPage = std::min(_clearMissionIndex / kStagesPerPage, _lastMissionPage);
    }
    DrawMap();
}

void LobbyUI::DrawMap() {
    SetBattleLobbyBG();
    for (int i = 0; i < kStagesPerPage; ++i) {
        AdvButton& button = *_advButton.at(i);
        // Row IDs count from 1 while pages and buttons count from 0: with nine stages a page, page
        // 2 button 0 is row 19. A button without a row is hidden, so a chapter may have fewer
        // stages than buttons.
        const RowPtr<AdventureData> stage = Table<AdventureData>::GetProperty(_missionPage * kStagesPerPage + i + 1);
        button.Owner().SetActive(stage != nullptr);
        if (stage) {
            button.Owner().SetLocalPosition(Vec3(stage->IconX, stage->IconY, 0));
            button.SetStage(_missionPage, i);
        }
    }
    _prevButton->SetActive(_missionPage > 0);
    _nextButton->SetActive(_missionPage < _lastMissionPage);
}

void LobbyUI::SetBattleLobbyBG() {
    // Unlike the stage rows, themes are looked up by the page number from 0. Without a row, the
    // picture, name and difficulty of the page drawn before remain.
    if (const RowPtr<AdventureThemeData> theme = Table<AdventureThemeData>::GetProperty(_missionPage)) {
        _battleLobbyBG->SetSpriteName(theme->BG_Image);
        _missionStageLabel->SetText(theme->Name);
        Label_Difficulty->SetText(Format("{0}\n{1}", GameText("LobbyUI_Hell"), theme->Difficult));
    }
    const Color clear = Color().WithAlpha(0.0f);
    // Made transparent at once, so that the new picture doesn't show at full strength before the
    // fade begins.
    _battleLobbyBG->SetColor(clear);
    ColorTween::Begin(_battleLobbyBG->Owner(), kMapFadeSeconds, clear, Color());
}

// Reads back the name that SetBattleLobbyBG last wrote to the label, so it changes with the map's
// page. The drop list uses it for its title.
const std::string& LobbyUI::ChapterTitle() const {
    return _missionStageLabel->Text();
}

void LobbyUI::OnNextButtonClick() {
    // On the last page the player gets a message and the page stays, which keeps _missionPage
    // within the chapters that exist.
    if (_missionPage == _lastMissionPage) {
        ShowGameText("LastAdventureTheme");
        return;
    }
    ++_missionPage;
    DrawMap();
}

void LobbyUI::OnPrevButtonClick() {
    if (_missionPage > 0) {
        --_missionPage;
        DrawMap();
    }
}

void LobbyUI::OnArenaButtonClick() {
    LeaveFor(kArenaInfo);
}

void LobbyUI::OnWorldBossClick() {
    LeaveFor(kBossBattleInfo);
}

void LobbyUI::OnTowerButtonClick() {
    LeaveFor(kTowerLobby);
}

void LobbyUI::OnDailyDungeonButtonClick() {
    LeaveFor(kDailyDungeonLobby);
}

void LobbyUI::OnMinningDungeonButtonClick() {
    UserInfoUI::Instance->ChangeState(kMiningDungeonUI);
}

void LobbyUI::OnDropInfoClick() {
    UserInfoUI::Instance->ChangeState(kAdvDropInfoUI);
}

void LobbyUI::OnArenaCloseButtonClick() {
    // Runs just the page's hide hook; the current page isn't changed here.
    RunPageHook(kArenaInfo, &PageHooks::hide);
}

void LobbyUI::OnBossBattleCloseButtonClick() {
    // ReturnFromBattle also calls this, to close the boss window before the adventure goes on.
    RunPageHook(kBossBattleInfo, &PageHooks::hide);
}

}  // namespace ff
