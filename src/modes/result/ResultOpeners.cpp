// What the result screen shows for each way in which a battle can end.
#include "battle/manager/BattleManager.h"
#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "engine/scene/Time.h"
#include "modes/BattleResultPanel.h"
#include "modes/FirstClearItemGetUI.h"
#include "net/Network.h"
#include "net/protocol/messages/OwnedStage.h"
#include "screens/battle/AutoRepeat.h"
#include "screens/battle/BattleKinds.h"

namespace ff {
namespace {

constexpr int kArenaLossTopaz = 6;

// A player whose tutorial progress is no higher is led back to the lobby after every stage.
constexpr int64_t kGuidedTutorialProgress = 500;
// How long a repeated adventure leaves the first-clear pop-up open.
constexpr double kFirstClearSeconds = 2.0;
// The limit above is tested only once per poll, so the pop-up closes at the first poll after it
// has passed, not exactly on it.
constexpr float kFirstClearPollSeconds = 0.1f;

// Goes by the battle type that BattleManager holds at the moment of the call. Openers that serve
// one fixed mode name their type to MileageOf instead.
const BattleKind& CurrentKind() {
    return KindOf(BattleManager::Instance->_battleType);
}

int MileageOf(BattleType type) {
    return KindOf(type).mileage;
}

// Switches a mode's repetition off once the heroes have reached the level at which it is to stop.
bool ApplyStopRule(bool& repeats) {
    // The flag comes in by reference and is only ever cleared, so repetition stays off after this
    // result as well. The returned value lets a caller announce the new state in the same
    // expression.
    if (BattleManager::Instance->_isStopAutoMission) {
        repeats = false;
    }
    return repeats;
}

// The tower and the mining dungeon keep flags of their own, which their openers read directly.
bool IsAdventureArenaOrBossRepeating() {
    const AutoRepeat& repeat = Service<AutoRepeat>();
    return repeat._bAutoMission || repeat._bArenaAutoRestart || repeat._bBossAutoRestart;
}

bool IsFirstClearShown() {
    return FirstClearItemGetUI::Instance && FirstClearItemGetUI::Instance->IsShown();
}

}  // namespace

const BattleResultPanel::Headline BattleResultPanel::kWin{"WIN", {222, 120}, "BattleResultPanel_Win", true};
const BattleResultPanel::Headline BattleResultPanel::kVictory{"Victory", {420, 120}, "BattleResultPanel_Victory", true};
const BattleResultPanel::Headline BattleResultPanel::kLose{"Lose", {270, 120}, "BattleResultPanel_Lose", false};
const BattleResultPanel::Headline BattleResultPanel::kFailed{"Failed", {352, 120}, "BattleResultPanel_Failed", false};
const BattleResultPanel::Headline BattleResultPanel::kResult{"Result", {384, 120}, "BattleResultPanel_Result", false};
// Has the same third string and flag as kWin under another name and number pair, as kLoseText has
// with kLose.
const BattleResultPanel::Headline BattleResultPanel::kWinText{"WinText", {322, 108}, "BattleResultPanel_Win", true};
const BattleResultPanel::Headline BattleResultPanel::kLoseText{"LoseText", {322, 108}, "BattleResultPanel_Lose", false};

// Does not go through Present: the start time, the headline and the reward are set here one by
// one.
void BattleResultPanel::ShowMissionStepResult(int64_t goldCount) {
    Show(BattleResultType::eMissionStepClear);
    _showStartTime = Time::RealNow();
    ShowHeadline(kWin);
    _reward->Show(GoldReward(goldCount));
}

void BattleResultPanel::ShowMissionClear(DropItemType itemType, int16_t dropItemUID, int64_t count) {
    // The panel opens at once, but its content waits in the routine until the first-clear pop-up
    // is gone. The reward is built now and passed by value, so the routine holds its own copy
    // while it waits.
    Show(CurrentKind().arenaResult ? BattleResultType::eArenaWin : BattleResultType::eMissionClear);
    StartRoutine(RealShowMissionClear(DropReward(itemType, dropItemUID, count)));
}

Routine BattleResultPanel::RealShowMissionClear(ResultReward drop) {
    const double openedAt = Time::RealNow();
    // Without a repeating adventure this waits for as long as the pop-up stays open. The flag is
    // read again on each pass, so repetition that is switched on or off during the wait still
    // counts. If no pop-up is shown, the loop is skipped and the result follows without delay.
    while (IsFirstClearShown()) {
        if (Service<AutoRepeat>()._bAutoMission && Time::RealNow() - openedAt > kFirstClearSeconds) {
            FirstClearItemGetUI::Instance->Hide();
            break;
        }
        co_await GameSeconds(kFirstClearPollSeconds);
    }
    OfferMoreAdventure();
    // Has to come before Present, because announcesRepeat reads the flag that this may just have
    // cleared. Only the adventure's flag is touched; a repeating arena or boss battle is still
    // announced.
    ApplyStopRule(Service<AutoRepeat>()._bAutoMission);
    Present({
        .headline = kVictory,
        .reward = drop,
        .mileage = CurrentKind().mileage,
        .announcesRepeat = IsAdventureArenaOrBossRepeating(),
    });
}

// Only switches the buttons on. In any other kind of battle, or during the guided tutorial, they
// are left as they are.
void BattleResultPanel::OfferMoreAdventure() {
    const bool onAdventureStage = CurrentKind().ground == BattleKind::Ground::kAdventureStage;
    // The comparison is strict: progress 500 still counts as guided, and 501 is the first to get
    // the buttons.
    if (onAdventureStage && Network::Instance->_tutorial > kGuidedTutorialProgress) {
        Obj_ReplayAdvButton->SetActive(true);
        // The last stage has no next one: if LastAdvIdx were 100, stage 99 would offer the button
        // and stage 100 would not.
        Obj_NextAdvButton->SetActive(BattleManager::Instance->_missionUID < GlobalValue("LastAdvIdx"));
    }
}

void BattleResultPanel::ShowMissionFail() {
    // A defeat reported while the panel is already open is dropped, so it cannot replace the
    // result on show.
    if (IsShown()) {
        return;
    }
    // Chosen once and used for the type, the headline, the reward and the advice, which therefore
    // agree. A lost arena battle still brings kArenaLossTopaz; any other defeat has an empty
    // reward and shows the advice instead.
    const bool isArena = CurrentKind().arenaResult;
    Show(isArena ? BattleResultType::eArenaLose : BattleResultType::eMissionFail);
    Present({
        .headline = isArena ? kLose : kFailed,
        .reward = isArena ? TopazReward(kArenaLossTopaz) : ResultReward{},
        .announcesRepeat = IsAdventureArenaOrBossRepeating(),
    });
    Obj_Advice->SetActive(!isArena);
}

// Has no winning or losing variant: the panel opens as a clear, while the headline is the neutral
// kResult. The mileage is that of eBattle_Boss, whatever type BattleManager holds.
void BattleResultPanel::BossBattleEnd(int16_t gold) {
    Show(BattleResultType::eMissionClear);
    Present({
        .headline = kResult,
        .reward = BossReward(gold),
        .mileage = MileageOf(eBattle_Boss),
        .announcesRepeat = IsAdventureArenaOrBossRepeating(),
    });
}

// The stop rule is applied while the arguments for Present are built, so a tower run that has just
// reached its stop level is no longer announced as repeating.
void BattleResultPanel::ShowTowerClear(int itemID, int itemCount) {
    Show(BattleResultType::eTowerClear);
    Present({
        .headline = kVictory,
        .reward = TowerReward(itemID, itemCount),
        .mileage = MileageOf(eBattle_Tower),
        .announcesRepeat = ApplyStopRule(Service<AutoRepeat>().IsTowerDungeonAutoRestart),
    });
}

void BattleResultPanel::ShowDailyDungeonClear(int presentItemID, int subItemID, int itemCount, int16_t) {
    Show(BattleResultType::eMissionClear);
    Present({
        .headline = kVictory,
        .reward = DailyDungeonReward(presentItemID, subItemID, itemCount),
        .mileage = MileageOf(eBattle_DailyDungeon),
    });
}

void BattleResultPanel::ShowMiningDungeonClear(int tableID, uint8_t eventRatio) {
    Show(BattleResultType::eMissionClear);
    // Ratio 1 is an ordinary run and the event mark starts at 2. It is set either way, so a mark
    // left from an earlier result goes out. MiningReward multiplies the stones by the same ratio.
    Obj_Event->SetActive(eventRatio >= 2);
    Present({
        .headline = kVictory,
        .reward = MiningReward(tableID, eventRatio),
        .mileage = MileageOf(eBattle_MiningDungeon),
        .announcesRepeat = ApplyStopRule(Service<AutoRepeat>().IsMiningDungeonAutoRestart),
    });
}

void BattleResultPanel::DMBattleEnd(DMBattleEndResult result) {
    // Every outcome but a win opens as a failure, including the one that is neither win nor loss.
    // That one gets no headline and no Present, only OfferToLeave.
    Show(result == kDMBattleWin ? BattleResultType::eMissionClear : BattleResultType::eMissionFail);
    if (result == kDMBattleWin) {
        Present({.headline = kWinText});
        ShowGameText("str_DMBattleWin");
    } else if (result == kDMBattleLose) {
        Present({.headline = kLoseText});
    } else {
        OfferToLeave();
    }
}

}  // namespace ff
