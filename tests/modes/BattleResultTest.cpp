/*
 * Checks what follows a battle: the result panel, the reward descriptions, the replay and next
 * buttons, and the pop-up for a first clear. Endings arrive as battle signals or direct calls, and
 * the battle type set beforehand decides how the same signal is presented. A result either waits
 * for the player or, when a repeat flag is on, closes itself after a delay, so many tests advance
 * the time to just before and just after a change. The speed setting and the repeat flags are
 * shared services and are set before the result opens.
 */
#include "engine/scene/Time.h"
#include "net/Network.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/OwnedStage.h"
#include "tests/modes/ModesFixture.h"

namespace ff {
namespace {

class BattleResultTest : public ModesFixture {
protected:
    // Each test starts inside a battle, in the first adventure stage with the battle screen up.
    // That is what lets HasLeftBattle tell a return to the lobby from a panel that merely closed.
    BattleResultTest() {
        battle.SetBattleType(eBattle_Mission);
        battle._missionUID = 1;
        battleScreen.Show();
    }

    void Clear() { signals.showMissionClear.Emit(eDropGold, 0, 120); }
    bool HasLeftBattle() const { return !battleScreen.IsShown() && !result.IsShown(); }

    // Hidden objects are skipped, so this gives the headline that the player sees. It looks for
    // the winning one first, and an empty string means that neither is on screen.
    std::string Banner() const {
        Object* banner = result.Owner().Find("_topTextSprite_Win", Hidden::kSkipped);
        banner = banner ? banner : result.Owner().Find("_topTextSprite_Fail", Hidden::kSkipped);
        return banner ? banner->Get<Sprite>()->SpriteName() : "";
    }

    BattleSignals& signals = Service<BattleSignals>();
};

// Mission and arena share the clear and fail signals, and the type alone makes the difference: a
// lost arena battle is "Lose" with 6 topaz, a lost mission "Failed" with nothing. Dungeon 999 and
// result 7 show that unknown values still leave a way out.
TEST_F(BattleResultTest, EveryEndingHasItsHeadlineRewardMileageAndAWayOut) {
    const struct {
        BattleType kind;
        // The ending is kept as a function because it must run after the battle type is set, not
        // while the table is built.
        std::function<void()> open;
        std::string banner, reward, mileage;
    } cases[] = {
        {eBattle_Mission, [&] { Clear(); }, "Victory", "[EAD6B2]Gold +120", "Mileage +1"},
        {eBattle_Arena, [&] { Clear(); }, "Victory", "[EAD6B2]Gold +120", "Mileage +2"},
        {eBattle_Mission, [&] { signals.showMissionFail.Emit(); }, "Failed", "", ""},
        {eBattle_Arena, [&] { signals.showMissionFail.Emit(); }, "Lose", "[EAD6B2]Topaz +6", ""},
        {eBattle_Boss, [&] { signals.bossBattleEnd.Emit(900); }, "Result", "[EAD6B2]Gold +900", "Mileage +5"},
        {eBattle_Boss, [&] { signals.bossBattleEnd.Emit(10000); }, "Result", "[EAD6B2]Gold +10,000", "Mileage +5"},
        {eBattle_Tower, [&] { signals.showTowerClear.Emit(3001, 25); }, "Victory", "[EAD6B2]Ruby +25", "Mileage +2"},
        {eBattle_DailyDungeon, [&] { signals.showDailyDungeonClear.Emit(3002, 0, 4, 9); }, "Victory",
         "[EAD6B2]Topaz +4", "Mileage +10"},
        {eBattle_MiningDungeon, [&] { signals.showMiningDungeonClear.Emit(999, 1); }, "Victory", "", "Mileage +2"},
        {eBattle_DM, [&] { result.DMBattleEnd(kDMBattleLose); }, "LoseText", "", ""},
        {eBattle_DM, [&] { result.DMBattleEnd(DMBattleEndResult{7}); }, "", "", ""},
        {eBattle_DM, [&] { result.DMBattleEnd(kDMBattleWin); }, "WinText", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("kind {}, {}", static_cast<int>(c.kind), c.banner));
        // Without hiding the panel first, a headline or reward from the previous case could pass
        // for this one's.
        result.Hide();
        battle.SetBattleType(c.kind);
        c.open();
        EXPECT_EQ(Banner(), c.banner);
        EXPECT_EQ(TextIfShown("_itemNameLabel"), c.reward);
        EXPECT_EQ(TextIfShown("Label_Mileage"), c.mileage);
        EXPECT_TRUE(result.Owner().Find("_closeButton", Hidden::kSkipped));
        EXPECT_FALSE(IsShown("_skillSlotPanel"));
    }
}

// The meaning of the arguments depends on the present. For the tower, the second is a hero or item
// ID with 3012 and 3013, but an amount with 3006. For the daily dungeon, 3013 takes the item from
// the second and 3012 the hero from the third, which is the amount with 3005. Kinds not handled
// and missing rows give an empty icon and name.
TEST_F(BattleResultTest, RewardsAreDescribedFromTheirRows) {
    const struct {
        ResultReward reward;
        std::string icon, name;
        // Heroes and items carry the grade of their row, and the colour of the name goes with it.
        // Other rewards stay at 0 and use one common colour.
        int grade = 0;
    } cases[] = {
        {DropReward(eDropCard, 1002, 1), "H01_2", "[ABF200]Brave Bram", 2},
        {DropReward(eDropItem, 103, 1), "Sword_3", "[6799FF]Runed Sword", 3},
        {DropReward(eDropRuby, 0, 5), "Ruby", "[EAD6B2]Ruby +5"},
        {DropReward(eDropHalloweenBox, 0, 1), "GoldEgg", "[EAD6B2]Festival Box"},
        {DropReward(eRandomCard, 1002, 1), "", ""},
        {DropReward(eDropCard, 9, 1), "", ""},
        {DropReward(eDropItem, 9, 1), "", ""},
        {TowerReward(3012, 1002), "H01_2", "[ABF200]Brave Bram", 2},
        {TowerReward(3013, 103), "Sword_3", "[6799FF]Runed Sword", 3},
        {TowerReward(3006, 8), "Present_Soulstone", "[EAD6B2]Soul Stone x8"},
        {TowerReward(3103, 1), "Present_RandomCard_3", "[EAD6B2]★3 Random Hero"},
        {TowerReward(3003, 5), "", ""},
        {TowerReward(9, 1), "", ""},
        {DailyDungeonReward(3012, 103, 1002), "H01_2", "[ABF200]Brave Bram", 2},
        {DailyDungeonReward(3013, 103, 1002), "Sword_3", "[6799FF]Runed Sword", 3},
        {DailyDungeonReward(3005, 0, 700), "Present_Gold", "[EAD6B2]Gold +700"},
        {DailyDungeonReward(3001, 0, 5), "", ""},
        {MiningReward(2, 3), "Icon_arousal_stone", "[EAD6B2]Awakening Stone +36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(c.reward.icon, c.icon);
        EXPECT_EQ(c.reward.name, c.name);
        EXPECT_EQ(c.reward.grade, c.grade);
        // An icon that its atlas lacks is a fault.
        result.Owner().GetInChildren<ResultRewardView>()->Show(c.reward);
    }
}

TEST_F(BattleResultTest, TheMiningEventBadgeNeedsAtLeastDoubleStones) {
    result.ShowMiningDungeonClear(1, 2);
    EXPECT_TRUE(IsShown("Obj_Event"));
    // The same panel is shown again with single stones, so the badge has to be taken down and not
    // merely left unset.
    result.ShowMiningDungeonClear(1, 1);
    EXPECT_FALSE(IsShown("Obj_Event"));
}

// Tutorial value 501 counts as finished, 500 and -1 do not. Stage 27 can be replayed but has no
// next stage, and the arena offers neither button.
TEST_F(BattleResultTest, NextAndReplayAreForAdventurersPastTheTutorial) {
    const struct {
        BattleType kind;
        int64_t tutorial;
        int stage;
        bool replay, next;
    } cases[] = {
        {eBattle_Mission, 501, 26, true, true},  {eBattle_Mission, 501, 27, true, false},
        {eBattle_Mission, 500, 1, false, false}, {eBattle_Mission, -1, 1, false, false},
        {eBattle_Arena, 501, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        battle.SetBattleType(c.kind);
        battle._missionUID = c.stage;
        Network::Instance->_tutorial = c.tutorial;
        Clear();
        EXPECT_EQ(IsShown("Obj_ReplayAdvButton"), c.replay);
        EXPECT_EQ(IsShown("Obj_NextAdvButton"), c.next);
    }
}

// Speed setting 2 means a time scale of 3. The wave result holds the scale at 1 and gives it back
// when it closes. Even with repetition on, it returns to the battle, with the skill panel shown
// again.
TEST_F(BattleResultTest, AWaveResultPausesTheBattleSpeedForTwoSecondsAndNeverLeavesTheBattle) {
    settings.SetInt("BattleSpeed", 2);
    repeat._bAutoMission = true;
    result.ShowMissionStepResult(60);
    RunFor(1.9f);
    // The failure comes in while the wave result is still up, and must not replace it: the
    // headline stays "WIN".
    result.ShowMissionFail();
    EXPECT_EQ(Banner(), "WIN");
    EXPECT_EQ(Time::Scale(), 1.0f);
    RunFor(3.0f);
    EXPECT_FALSE(result.IsShown());
    EXPECT_TRUE(IsShown("_skillSlotPanel"));
    EXPECT_EQ(Time::Scale(), 3.0f);
}

// The wave result has a timer that closes it after two seconds. The victory takes over the same
// panel, so that timer must not close it. After five seconds the victory is still there and has
// gone on to its idle clip.
TEST_F(BattleResultTest, AResultThatReplacesAWaveResultStays) {
    result.ShowMissionStepResult(60);
    Clear();
    RunFor(5.0f);
    EXPECT_EQ(Banner(), "Victory");
    EXPECT_TRUE(result.Owner().Find("_winObject")->Get<ClipPlayer>()->IsPlaying("idle"));
}

// The time scale is global and outlives the battle screen, so leaving must put it back to 1
// although the stored speed stays at 2.
TEST_F(BattleResultTest, TheBattleSpeedDoesNotFollowThePlayerToTheLobby) {
    settings.SetInt("BattleSpeed", 2);
    Clear();
    result.OnReplayClick();
    EXPECT_TRUE(HasLeftBattle());
    EXPECT_TRUE(result.isRePlayClicked);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(BattleResultTest, RepetitionClosesThePresentsAndOnlyThenCountsDown) {
    repeat._bAutoMission = true;
    // The presents are announced before the clear, and the result waits behind them: after 1.9
    // seconds there is still no headline. Repetition then closes the presents, and the countdown
    // starts only from there.
    signals.showFirstClearItems.Emit(1);
    Clear();
    RunFor(1.9f);
    EXPECT_TRUE(firstClear.IsShown());
    EXPECT_EQ(Banner(), "");
    RunFor(3.4f);
    EXPECT_FALSE(firstClear.IsShown());
    // Only the start of the text is compared, as the exact fraction depends on the length of the
    // frames. After 5.3 seconds less than one is left, and 0.45 more must see it through.
    EXPECT_TRUE(TextOf("_autoLabel").starts_with("The next battle starts in 0.")) << TextOf("_autoLabel");
    RunFor(0.45f);
    EXPECT_TRUE(HasLeftBattle());
}

// The stop mark is set while each mode's own flag is on. The clear must then switch the flag off,
// show no countdown and stay open. Four seconds is enough to tell, since a repeating result is
// gone within 3.6.
TEST_F(BattleResultTest, TheLevelLimitEndsTheClearedModesRepetition) {
    battle._isStopAutoMission = true;
    const std::pair<AutoRepeat, std::function<void()>> cases[] = {
        {{._bAutoMission = true}, [&] { Clear(); }},
        {{.IsTowerDungeonAutoRestart = true}, [&] { result.ShowTowerClear(3001, 1); }},
        {{.IsMiningDungeonAutoRestart = true}, [&] { result.ShowMiningDungeonClear(1, 1); }},
    };
    for (const auto& [flags, open] : cases) {
        repeat = flags;
        open();
        RunFor(4.0f);
        EXPECT_FALSE(repeat.IsAnyOn());
        EXPECT_FALSE(IsShown("_autoLabel"));
        EXPECT_TRUE(result.IsShown());
    }
}

// The flag belongs to the arena and the result to a daily dungeon, so no countdown is shown, yet
// the panel closes and the battle is left all the same.
TEST_F(BattleResultTest, AnyRepeatFlagClosesAResultEvenUnannounced) {
    repeat._bArenaAutoRestart = true;
    result.ShowDailyDungeonClear(3005, 0, 1, 0);
    EXPECT_FALSE(IsShown("_autoLabel"));
    RunFor(3.6f);
    EXPECT_TRUE(HasLeftBattle());
}

using FirstClearTest = ModesFixture;

TEST_F(FirstClearTest, ThePreviewNamesChapterAndStage) {
    FirstClearItemUI& preview = Open<FirstClearItemUI>("FirstClearItemUI");
    // Chapters have nine stages: ID 10 is (10 - 1) / 9 + 1 = 2 and (10 - 1) % 9 + 1 = 1, so "2-1".
    // The order matters at the end, where 1 comes just before 100 so that its presents are the
    // ones left.
    for (const auto& [id, stage] : {std::pair{9, "1-9"}, {10, "2-1"}, {18, "2-9"}, {1, "1-1"}, {100, "12-1"}}) {
        preview.Show(id);
        EXPECT_EQ(TextOf("_label_Title"), std::string("First clear of ") + stage);
    }
    // The last has no row, and left the presents of 1-1.
    EXPECT_EQ(TextOf("itemSlots1/_label_Reward"), "Ruby x20");
}

// The first call opens the pop-up and the page is then moved to 2, so both checks depend on the
// second call. Stage 999 has no row: the pop-up closes, but the map must still be reset to -1.
TEST_F(FirstClearTest, ThePopUpSendsTheMapToTheNewestChapterEvenWithoutARow) {
    firstClear.Show(1);
    lobby._missionPage = 2;
    firstClear.Show(999);
    EXPECT_FALSE(firstClear.IsShown());
    EXPECT_EQ(lobby._missionPage, -1);
}

}  // namespace
}  // namespace ff
