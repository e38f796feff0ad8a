/*
 * Readies a battle of one type and starts it when the player presses Start. Show stores the type,
 * and the later steps look up its BattleKind to decide which block, toggle and deck to draw and
 * who sends the start. The stage shown comes from choices already made in LobbyUI or
 * StageSelection, so these must be set before Show. On Start the repeat flag is stored first, then
 * the start goes out through the map, the battle manager or a mode page's signal, and the screen
 * hides.
 */
#include "modes/BattleReadyUI.h"

#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "lobby/LobbyUI.h"
#include "modes/ModeSignals.h"
#include "modes/ready/StagePreview.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSettings.h"
#include "screens/battle/BattleSignals.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr int kPartyDeckCount = 3;
// These are speed numbers, not multipliers: 1 lights the 2x toggle and 2 the 3x toggle.
constexpr int kDoubleSpeed = 1;
constexpr int kTripleSpeed = 2;

using Ready = BattleKind::ReadyBlock;

// The pages that send a start request of their own, and how each hears that the player has pressed Start.
constexpr std::pair<LobbyPage, Signal<> ModeSignals::*> kPageStarts[] = {
    {LobbyPage::kTowerLobby, &ModeSignals::startTower},
    {LobbyPage::kDailyDungeonLobby, &ModeSignals::startDailyDungeon},
    {LobbyPage::kMiningDungeonUI, &ModeSignals::startMiningDungeon},
};

// Returns nothing for a kind without a stage block, or one whose ground is not listed here, and
// ShowKindBlock then keeps the stage block hidden.
std::optional<StagePreview> PreviewChosenStage(const BattleKind& kind) {
    if (kind.readyBlock != Ready::kStage) {
        return std::nullopt;
    }
    switch (kind.ground) {
        case BattleKind::Ground::kAdventureStage:
            // The page adds whole pages of stages, so page 0 with number 3 previews stage 3.
            return PreviewAdventure(LobbyUI::Instance->_missionPage * kStagesPerPage +
                                    LobbyUI::Instance->_missionNumber);
        case BattleKind::Ground::kTowerFloor:
            return PreviewTower(Service<StageSelection>().SelectedTableID);
        case BattleKind::Ground::kMiningDungeon:
            return PreviewSingleWave(Service<StageSelection>().SelectMiningDungeonData.get());
        default:
            return std::nullopt;
    }
}

// A page that is not in kPageStarts emits nothing.
void StartOnModePage(LobbyPage page) {
    for (const auto& [modePage, start] : kPageStarts) {
        if (modePage == page) {
            (Service<ModeSignals>().*start).Emit();
        }
    }
}

}  // namespace

REGISTER_COMPONENT(BattleReadyUI);

void BattleReadyUI::OnCreated() {
    for (const BattleKind& kind : AllBattleKinds()) {
        if (kind.readyPage != LobbyPage::kStateNone) {
            JoinPage(kind.readyPage, *this, {.hide = [this] { Hide(); }});
        }
    }
    Service<BattleSignals>().miningStartRefused.Connect(*this, [this] {
        // Steps back only from the mining preparation page; without the test a refusal would move
        // the player back from whatever page is open.
        if (CurrentPage() == LobbyPage::kMiningDungeonBattleReady) {
            OnCloseButtonClick();
        }
    });
    Hide();
}

void BattleReadyUI::Show(BattleType battleType, std::string_view str) {
    // The pop-up may still be on from an earlier battle, so each opening starts with it closed.
    Obj_AutoSetup->SetActive(false);
    Screen::Show();
    ShowSpeed(Battle2XSpeed());

    // Stored before ShowTeam and ShowKindBlock, which read the type from the field.
    _battleType = battleType;
    const BattleKind& kind = KindOf(battleType);
    if (kind.readyPage != LobbyPage::kStateNone) {
        OpenPage(kind.readyPage);
    }
    // The kind names its flag by a pointer to a member of AutoRepeat. A kind without one hides the
    // toggle, and whatever value the toggle keeps is ignored at the start.
    if (kind.repeats) {
        _toggle_AutoRestart->SetValue(kind.IsRepeating(Service<AutoRepeat>()));
    }
    _toggle_AutoRestart->Owner().SetActive(kind.repeats != nullptr);
    Obj_AutoSettupButton->SetActive(kind.hasAutoSetup);
    ShowTeam();
    ShowKindBlock(str);
}

void BattleReadyUI::ShowKindBlock(std::string_view str) {
    // The text goes to all four labels, including those in hidden blocks; visibility alone decides
    // which one the player reads.
    const auto showBlock = [str](Object& block, Label& info, bool shown) {
        block.SetActive(shown);
        info.SetText(str);
    };
    const BattleKind& kind = KindOf(_battleType);
    const std::optional<StagePreview> stage = PreviewChosenStage(kind);
    showBlock(*_adventureObj, *_label_Adventure_BattleInfo, stage.has_value());
    showBlock(*_arenaObj, *_label_Arena_BattleInfo, kind.readyBlock == Ready::kArena);
    showBlock(*_bossBattleObj, *_label_BossBattle_BattleInfo, kind.readyBlock == Ready::kBoss);
    showBlock(*_dailyDungeonObj, *_label_DailyDungeon_BattleInfo, kind.readyBlock == Ready::kDailyDungeon);
    if (stage) {
        ShowStage(*stage);
    }
}

void BattleReadyUI::ShowStage(const StagePreview& stage) {
    _label_Adventure_StageInfo->SetText(stage.title);
    Label_Tower->SetActive(KindOf(_battleType).ground == BattleKind::Ground::kTowerFloor);
    // Runs over the slots, not the enemies: with five slots and three enemies the last two are
    // hidden, and enemies beyond the last slot are not shown.
    for (size_t i = 0; i < _adventure_MonsterSloats.size(); ++i) {
        HeroTeamSlotUI& slot = *_adventure_MonsterSloats[i];
        const bool hasEnemy = i < stage.enemyIDs.size();
        slot.Owner().SetActive(hasEnemy);
        if (hasEnemy) {
            // A slot draws from a CardInfo, so the enemy is wrapped in one with just its base ID
            // set.
            slot.SetHeroInfo(std::make_shared<CardInfo>(CardInfo{._baseUID = stage.enemyIDs[i]}));
        }
    }
    Table_Monsters->Reposition();
}

void BattleReadyUI::ShowTeam() {
    const BattleKind& kind = KindOf(_battleType);
    if (kind.readyPage == LobbyPage::kStateNone) {
        return;
    }
    const bool isArena = kind.arenaDeck;
    // The arena has one fixed deck, so its arrows are hidden. Party decks count from 0 and are
    // shown from 1, so deck 0 reads as team 1.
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
    // Deck 2 is the last of three: 2 + 1 is not below 3, so nothing is sent.
    if (const int deck = UserInfo::Instance->_selectDeck; deck + 1 < kPartyDeckCount) {
        RequestDeck(deck + 1);
    }
}

void BattleReadyUI::RequestDeck(int deck) {
    // The team is redrawn in the callback, not at the press. The screen may be gone by then, so
    // the callback holds a handle and tests it instead of using the raw pointer.
    UserInfo::Instance->Send_C2S_SelectDeck(static_cast<int16_t>(deck), [screen = Handle<BattleReadyUI>(this)] {
        if (screen) {
            screen->ShowTeam();
        }
    });
}

void BattleReadyUI::OnCloseButtonClick() {
    GoBack();
}

void BattleReadyUI::OnBattleStartButtonClick() {
    if (CardInven::Instance->IsEmptySelectDeck()) {
        ShowGameText("BattleReadyUI_TeamSet_Message");
        return;
    }
    if (const auto repeats = KindOf(_battleType).repeats) {
        // Must come before SendStart, which switches the flag off again when the map refuses the
        // start.
        Service<AutoRepeat>().*repeats = _toggle_AutoRestart->Value();
    }
    SendStart();
    Hide();
}

void BattleReadyUI::SendStart() {
    const BattleKind& kind = KindOf(_battleType);
    switch (kind.start) {
        case BattleKind::Start::kAdventureMap:
            if (!LobbyUI::Instance->SendMissionStart() && kind.repeats) {
                // Left on, it would start the refused stage at the next visit to the map.
                Service<AutoRepeat>().*kind.repeats = false;
            }
            break;
        case BattleKind::Start::kRequest:
            BattleManager::Instance->Send_C2S_BattleStart(_battleType, 0);
            break;
        case BattleKind::Start::kModePage:
            // Nothing is sent from here; the page that hears the signal makes its own request.
            StartOnModePage(kind.modePage);
            break;
        case BattleKind::Start::kNone:
            break;
    }
}

// A speed other than 1 or 2 leaves both toggles off.
void BattleReadyUI::ShowSpeed(int speed) {
    _toggle_2x->SetValue(speed == kDoubleSpeed);
    _toggle_3x->SetValue(speed == kTripleSpeed);
}

void BattleReadyUI::OnSpeedToggle(const Toggle& toggle, int speed) {
    SwitchBattleSpeed(speed, toggle.Value());
    // Switching one toggle on redraws the pair, so the other goes off: speed 2 sets 2x to false
    // and 3x to true. Switching one off leaves the other as it was.
    if (toggle.Value()) {
        ShowSpeed(speed);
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
