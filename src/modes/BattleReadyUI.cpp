#include "modes/BattleReadyUI.h"

#include "battle/BattleChoices.h"
#include "battle/BattleSettings.h"
#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "lobby/LobbyUI.h"
#include "lobby/UserInfoUI.h"
#include "modes/ModeSignals.h"
#include "modes/ready/StagePreview.h"
#include "screens/battle/BattleSignals.h"

namespace ff {
namespace {

constexpr int kPartyDeckCount = 3;
constexpr int kNormalSpeed = 0;
constexpr int kDoubleSpeed = 1;
constexpr int kTripleSpeed = 2;

// The kinds that have a page of their own here. They are also the ones that can repeat.
struct ReadyPage {
    BattleType battleType;
    LobbyPage page;
    bool AutoRepeat::*repeats;
};

constexpr ReadyPage kReadyPages[] = {
    {eBattle_Mission, LobbyPage::kAdventureReady, &AutoRepeat::_bAutoMission},
    {eBattle_Tower, LobbyPage::kTowerBattleReady, &AutoRepeat::IsTowerDungeonAutoRestart},
    {eBattle_Arena, LobbyPage::kArenaReady, &AutoRepeat::_bArenaAutoRestart},
    {eBattle_Boss, LobbyPage::kBossBattleReady, &AutoRepeat::_bBossAutoRestart},
    {eBattle_MiningDungeon, LobbyPage::kMiningDungeonBattleReady, &AutoRepeat::IsMiningDungeonAutoRestart},
};

const ReadyPage* FindReadyPage(BattleType battleType) {
    const auto found = std::ranges::find(kReadyPages, battleType, &ReadyPage::battleType);
    return found == std::end(kReadyPages) ? nullptr : found;
}

std::optional<StagePreview> PreviewChosenStage(BattleType battleType) {
    switch (battleType) {
        case eBattle_Mission:
            return PreviewAdventure(LobbyUI::Instance->_missionPage * kStagesPerPage +
                                    LobbyUI::Instance->_missionNumber);
        case eBattle_Tower:
            return PreviewTower(Service<StageSelection>().SelectedTableID);
        case eBattle_MiningDungeon:
            return PreviewSingleWave(Service<StageSelection>().SelectMiningDungeonData.get());
        default:
            return std::nullopt;
    }
}

}  // namespace

REGISTER_COMPONENT(BattleReadyUI);

void BattleReadyUI::OnCreated() {
    for (const ReadyPage& ready : kReadyPages) {
        JoinPage(ready.page, *this, {.hide = [this] { Hide(); }});
    }
    Service<BattleSignals>().miningStartRefused.Connect(*this, [this] {
        if (UserInfoUI::Instance->CurrentStaet() == LobbyPage::kMiningDungeonBattleReady) {
            OnCloseButtonClick();
        }
    });
    Hide();
}

void BattleReadyUI::Show(BattleType battleType, std::string_view str) {
    Obj_AutoSetup->SetActive(false);
    Screen::Show();
    ShowSpeed(Battle2XSpeed());

    _battleType = battleType;
    const ReadyPage* ready = FindReadyPage(battleType);
    if (ready) {
        UserInfoUI::Instance->ChangeState(ready->page);
        _toggle_AutoRestart->SetValue(Service<AutoRepeat>().*ready->repeats);
    }
    _toggle_AutoRestart->Owner().SetActive(ready != nullptr);
    Obj_AutoSettupButton->SetActive(battleType == eBattle_Mission);
    ShowTeam();
    ShowKindBlock(str);
}

void BattleReadyUI::ShowKindBlock(std::string_view str) {
    const auto showBlock = [str](Object& block, Label& info, bool shown) {
        block.SetActive(shown);
        info.SetText(str);
    };
    const std::optional<StagePreview> stage = PreviewChosenStage(_battleType);
    showBlock(*_adventureObj, *_label_Adventure_BattleInfo, stage.has_value());
    showBlock(*_arenaObj, *_label_Arena_BattleInfo, _battleType == eBattle_Arena);
    showBlock(*_bossBattleObj, *_label_BossBattle_BattleInfo, _battleType == eBattle_Boss);
    showBlock(*_dailyDungeonObj, *_label_DailyDungeon_BattleInfo, _battleType == eBattle_DailyDungeon);
    if (stage) {
        ShowStage(*stage);
    }
}

void BattleReadyUI::ShowStage(const StagePreview& stage) {
    _label_Adventure_StageInfo->SetText(stage.title);
    Label_Tower->SetActive(_battleType == eBattle_Tower);
    for (size_t i = 0; i < _adventure_MonsterSloats.size(); ++i) {
        HeroTeamSlotUI& slot = *_adventure_MonsterSloats[i];
        const bool hasEnemy = i < stage.enemyIDs.size();
        slot.Owner().SetActive(hasEnemy);
        if (hasEnemy) {
            slot.SetHeroInfo(std::make_shared<CardInfo>(CardInfo{._baseUID = stage.enemyIDs[i]}));
        }
    }
    Table_Monsters->Reposition();
}

void BattleReadyUI::ShowTeam() {
    if (!FindReadyPage(_battleType)) {
        return;
    }
    const bool isArena = _battleType == eBattle_Arena;
    const int deck = isArena ? CardInven::kArenaDeck : UserInfo::Instance->_selectDeck;
    _object_leftArrow->SetActive(!isArena);
    _object_rightArrow->SetActive(!isArena);
    _label_SelectTeam->SetText(isArena ? GameText("SelectArenaTeam") : GameText("SelectTeamCount", deck + 1));
    ShowDeck(_teamSlots, deck);
}

void BattleReadyUI::OnPrevTeamClick() {
    if (const int deck = UserInfo::Instance->_selectDeck; deck > 0) {
        RequestDeck(deck - 1);
    }
}

void BattleReadyUI::OnNextTeamClick() {
    if (const int deck = UserInfo::Instance->_selectDeck; deck + 1 < kPartyDeckCount) {
        RequestDeck(deck + 1);
    }
}

void BattleReadyUI::RequestDeck(int deck) {
    UserInfo::Instance->Send_C2S_SelectDeck(static_cast<int16_t>(deck), [screen = Handle<BattleReadyUI>(this)] {
        if (screen) {
            screen->ShowTeam();
        }
    });
}

void BattleReadyUI::OnCloseButtonClick() {
    UserInfoUI::Instance->OnBackButtonClick();
}

void BattleReadyUI::OnBattleStartButtonClick() {
    if (CardInven::Instance->IsEmptySelectDeck()) {
        ShowGameText("BattleReadyUI_TeamSet_Message");
        return;
    }
    if (const ReadyPage* ready = FindReadyPage(_battleType)) {
        Service<AutoRepeat>().*ready->repeats = _toggle_AutoRestart->Value();
    }
    SendStart();
    Hide();
}

void BattleReadyUI::SendStart() {
    switch (_battleType) {
        case eBattle_Mission:
            if (!LobbyUI::Instance->SendMissionStart()) {
                // Left on, it would start the refused stage at the next visit to the map.
                Service<AutoRepeat>()._bAutoMission = false;
            }
            break;
        case eBattle_Arena:
        case eBattle_Boss:
            BattleManager::Instance->Send_C2S_BattleStart(_battleType, 0);
            break;
        case eBattle_Tower:
            Service<ModeSignals>().startTower.Emit();
            break;
        case eBattle_DailyDungeon:
            Service<ModeSignals>().startDailyDungeon.Emit();
            break;
        case eBattle_MiningDungeon:
            Service<ModeSignals>().startMiningDungeon.Emit();
            break;
        default:
            break;
    }
}

void BattleReadyUI::ShowSpeed(int speed) {
    _toggle_2x->SetValue(speed == kDoubleSpeed);
    _toggle_3x->SetValue(speed == kTripleSpeed);
}

void BattleReadyUI::OnSpeedToggle(const Toggle& toggle, int speed) {
    if (toggle.Value()) {
        SetBattle2XSpeed(speed);
        ShowSpeed(speed);
    } else if (Battle2XSpeed() == speed) {
        SetBattle2XSpeed(kNormalSpeed);
    }
}

void BattleReadyUI::On2xButtonToggle() {
    OnSpeedToggle(*_toggle_2x, kDoubleSpeed);
}

void BattleReadyUI::On3xButtonToggle() {
    OnSpeedToggle(*_toggle_3x, kTripleSpeed);
}

// The toggle is read only when the battle starts.
void BattleReadyUI::OnAutoRestartToggle() {}

}  // namespace ff
