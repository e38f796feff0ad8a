/*
 * Presses the battle HUD's buttons and checks both what they show and which skill the panel picks
 * next. Taps go in by widget path, a step or a stretch of time lets the panel react, and results
 * are read back from labels, overlays and Skills(). The constructor seats four heroes before a
 * battle begins, so a test that wants another party sets it before Hold. The battle speed and the
 * auto switch carry over from battle to battle, so the order of taps and starts matters.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/Settings.h"
#include "engine/ui/Toggle.h"
#include "screens/battle/BattleSettings.h"
#include "tests/battle/HudFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;

class SkillPanelTest : public HudTest {
protected:
    // The values are button indices, two for each hero in the party's order, so kArrowRain is 3,
    // the archer's second button. They must stay in step with the party set in the constructor.
    enum Slot { kShieldBash, kStandFast, kTripleShot, kArrowRain, kEmberLance, kStarfall, kWarmLight, kRekindle };

    SkillPanelTest() { SetParty({kKnight, kArcher, kWitch, kPriestess}, 5); }

    // Automatic skills start switched on, so a single tap turns them off and leaves the choice to
    // the queue. After a battle that was left with them off, the same tap would turn them on.
    void HoldWithoutAuto(BattleType type = eBattle_Mission, int id = 1) {
        Hold(type, id);
        Tap("Button_Auto");
    }

    // Two buttons to a hero, both counted from 1 in the path: index 5 gives 5 / 2 + 1 = 3 and 5 %
    // 2 + 1 = 2, so Hero3/_skillSlot2.
    static std::string PathOf(int index) { return fmt::format("Hero{}/_skillSlot{}", index / 2 + 1, index % 2 + 1); }
    static SkillSlot& Button(int index) { return Part<SkillSlot>(Hud().Owner(), PathOf(index)); }
    // The fill is the share of the wait still to run: 1 is fully covered, 0 is ready.
    static float Overlay(int index) { return Part<Sprite>(Button(index).Owner(), "_coolTimeSprite").Fill(); }

    // The taps all land before the one Step, so the panel meets them together, in the order given.
    void TapSkills(std::initializer_list<int> indices) {
        for (const int index : indices) {
            Tap(PathOf(index));
        }
        Step();
    }

    void CoolDown() {
        for (int index = 0; index < kSkillSlotCount; ++index) {
            Skills().SetServerSkillCoolTime(index, 0);
        }
        Step(2);
    }

    // As the player reads it from the buttons' numbers.
    static std::vector<int> Queue() {
        // Numbers form the outer loop, so the result is in queue order, not button order. Looking
        // for a fourth number lets a queue that grew past three show up.
        std::vector<int> queue;
        for (const char* number : {"No. 1", "No. 2", "No. 3", "No. 4"}) {
            for (int index = 0; index < kSkillSlotCount; ++index) {
                if (Part<Label>(Button(index).Owner(), "Label_Reservation").Text() == number) {
                    queue.push_back(index);
                }
            }
        }
        return queue;
    }
};

TEST_F(SkillPanelTest, EverySkillWaitsTenSecondsAtFirstAndAtLeastThatAfterAnother) {
    // Without a cool time of its own, this skill shows the shared ten-second wait by itself.
    Edit<Skill>(10111).CoolTime = 0;
    Start(eBattle_Mission);
    Battle().ChangeBattleState(State::kWaitStart);
    Tap("Button_Auto");
    Until([] { return Button(kStarfall)._waitCoolTime <= 7.0f; });
    // Seven of the first ten seconds are left, hence 0.7 on both buttons, whatever their skills'
    // own cool times.
    EXPECT_NEAR(Overlay(kStarfall), 0.7f, 0.01f);
    EXPECT_NEAR(Overlay(kShieldBash), 0.7f, 0.01f);
    EXPECT_EQ(TextOf(PathOf(kShieldBash) + "/_secondsLabel"), "7");
    // Index 8 is the first button of a fifth hero, and the party has four.
    EXPECT_FALSE(Button(8).IsUse());

    TapSkills({kStarfall});
    EXPECT_EQ(Skills().GetUseSkillWaitIdx(), -1);
    // A skill may be queued while it cools down, but it is chosen only when its wait has run out,
    // here after the remaining 7 seconds.
    RunFor(7.1f);
    ASSERT_EQ(Skills().GetUseSkillWaitIdx(), kStarfall);
    EXPECT_EQ(TextOf("Label_UseSkillName"), "Starfall Blaze");

    Skills().SetServerSkillCoolTime(kArrowRain, 25);
    Skills().UseSkill();
    // Use starts the skill's own 35 seconds and lifts the others to at least 10. The 25 set on
    // kArrowRain is already longer and stays.
    EXPECT_EQ(Button(kStarfall)._waitCoolTime, 35.0f);
    EXPECT_EQ(Button(kShieldBash)._waitCoolTime, 10.0f);
    EXPECT_EQ(Button(kArrowRain)._waitCoolTime, 25.0f);
    EXPECT_THAT(Queue(), ElementsAre());
    EXPECT_TRUE(IsShown("UseSkillMoveIcon(Clone)"));
    RunFor(7.0f);
    // 28 of 35 seconds remain, so the overlay measures against the skill's own wait and not
    // against the shared ten.
    EXPECT_NEAR(Overlay(kStarfall), 0.8f, 0.01f);
    EXPECT_FALSE(IsShown("UseSkillMoveIcon(Clone)"));
}

TEST_F(SkillPanelTest, TheQueueKeepsTheThreeNewestAndATapTakesOneOut) {
    HoldWithoutAuto();
    TapSkills({kShieldBash, kTripleShot, kArrowRain, kEmberLance});
    // A fourth tap pushes out the oldest entry, kShieldBash.
    EXPECT_THAT(Queue(), ElementsAre(kTripleShot, kArrowRain, kEmberLance));
    TapSkills({kArrowRain});
    EXPECT_THAT(Queue(), ElementsAre(kTripleShot, kEmberLance));

    CoolDown();
    EXPECT_EQ(Skills().GetUseSkillWaitIdx(), kTripleShot);
    TapSkills({kStandFast, kStarfall});
    // The chosen skill still counts as the head of the queue. Two more taps on top of kTripleShot
    // and kEmberLance make four, so kTripleShot drops out and the choice moves on to kEmberLance.
    EXPECT_THAT(Queue(), ElementsAre(kEmberLance, kStandFast, kStarfall));
    EXPECT_EQ(Skills().GetUseSkillWaitIdx(), kEmberLance);
    TapSkills({kEmberLance});
    EXPECT_EQ(Skills().GetUseSkillWaitIdx(), kStandFast);
    // Tapping the chosen skill's own slot takes it out of the queue, just as tapping its button
    // does.
    Tap("_useSkillSlot");
    Step();
    EXPECT_THAT(Queue(), ElementsAre(kStarfall));
    EXPECT_FALSE(IsShown(PathOf(kStandFast) + "/_selectSign"));
}

TEST_F(SkillPanelTest, TheAutomaticChoiceYieldsToTheQueueAndNeverUsesItUp) {
    SetParty({-1, kArcher}, 5);
    Hold();
    TapSkills({kArrowRain});
    Skills().SetServerSkillCoolTime(kTripleShot, 0);
    Step(2);
    // kTripleShot is ready, but the queued kArrowRain is still cooling down and holds the
    // automatic choice back.
    EXPECT_EQ(Skills().GetUseSkillWaitIdx(), -1);

    TapSkills({kArrowRain});
    ASSERT_EQ(Skills().GetUseSkillWaitIdx(), kTripleShot);
    EXPECT_EQ(Skills().GetUseSkillOwner(), &Player(0));
    // The choice was made automatically before this tap queued the same skill by hand. Using it
    // must leave the queued entry in place.
    TapSkills({kTripleShot});
    Skills().UseSkill();
    EXPECT_THAT(Queue(), ElementsAre(kTripleShot));
}

TEST_F(SkillPanelTest, TheTurnLoopMakesTheOwnerUseTheQueuedSkill) {
    HoldWithoutAuto();
    TapSkills({kStandFast});
    CoolDown();
    Battle().ChangeBattleState(State::kPlayBattle);
    Until([] { return Player(0).IsProvoke(); });
    // More than the shared ten seconds, so the skill was really used and began its own cool time.
    EXPECT_GT(Button(kStandFast)._waitCoolTime, 25.0f);
}

TEST_F(SkillPanelTest, ASkillWithNothingToDoIsDroppedEvenOnceItIsFinal) {
    Edit<Skill>(10411).Target = SkillTargetType::eSelfTarget;
    HoldWithoutAuto();
    CoolDown();
    TapSkills({kRekindle, kWarmLight});
    // Nobody is dead or hurt, so neither skill has anything to do and both leave the queue
    // although they are ready.
    EXPECT_THAT(Queue(), ElementsAre());

    Kill(Player(0));
    TapSkills({kRekindle, kTripleShot});
    ASSERT_EQ(Skills().GetUseSkillWaitIdx(), kRekindle);
    EXPECT_TRUE(Skills().IsUseSelectUseSkill());
    // Reviving the hero directly takes away the chosen skill's purpose, and the panel must fall
    // through to the next entry.
    Player(0).Resurrection(*Table<Skill>::GetProperty(10412));
    Step(2);
    EXPECT_EQ(Skills().GetUseSkillWaitIdx(), kTripleShot);
}

TEST_F(SkillPanelTest, ThePreviewUsesAnySkillAndOnlyWaitsTheGlobalTime) {
    HoldWithoutAuto(eBattle_PreViewMode, kPriestess);
    CoolDown();
    TapSkills({kRekindle});
    // Nobody has fallen, yet the preview accepts a resurrection that a mission would drop.
    ASSERT_EQ(Skills().GetUseSkillWaitIdx(), kRekindle);
    Skills().UseSkill();
    EXPECT_EQ(Button(kRekindle)._waitCoolTime, 10.0f);
}

TEST_F(SkillPanelTest, AStunnedHerosButtonsAreDeadWhileTheirWaitsRunOn) {
    HoldWithoutAuto();
    CoolDown();
    Skills().SetServerSkillCoolTime(kArrowRain, 15);
    TapSkills({kTripleShot, kArrowRain, kShieldBash});
    Player(1).AddBuff(Table<Skill>::GetProperty(10111));
    Step();
    TapSkills({kTripleShot});
    // The stun removes both of the archer's queued skills, and the later tap on kTripleShot does
    // not bring it back.
    EXPECT_THAT(Queue(), ElementsAre(kShieldBash));
    EXPECT_EQ(Skills().GetUseSkillWaitIdx(), kShieldBash);
    EXPECT_EQ(Overlay(kTripleShot), 1.0f);
    EXPECT_EQ(Part<Sprite>(Hud().Owner(), "Hero2/_cardIcon").GetColor().r, 0.3f);

    RunFor(3.0f);
    Player(1).RemoveAllBuff();
    Step();
    EXPECT_TRUE(Button(kTripleShot).IsUse());
    EXPECT_EQ(Overlay(kTripleShot), 0.0f);
    // Its 15 seconds ran on for 3 during the stun. The tolerance leaves room for the extra steps.
    EXPECT_NEAR(Button(kArrowRain)._waitCoolTime, 12.0f, 0.4f);
    EXPECT_EQ(Part<Sprite>(Hud().Owner(), "Hero2/_cardIcon").GetColor().r, 1.0f);
}

TEST_F(SkillPanelTest, PresetsMeetThisBattlesLivingHeroesWaveByWave) {
    SetPresetSkills(0, {8, kEmberLance, kShieldBash});
    SetPresetSkills(1, {kShieldBash, 10, kWarmLight});
    // The knight sits in the fifth position, so preset index 8 has a hero here. Nothing is queued
    // all the same, because _bAutoMission is not yet set.
    SetParty({-1, -1, -1, -1, kKnight}, 5);
    Hold();
    EXPECT_THAT(Queue(), ElementsAre());
    Hud().Hide();

    Service<AutoRepeat>()._bAutoMission = true;
    SetParty({kKnight, kArcher, kWitch, kPriestess}, 5);
    Hold();
    // Index 8 has no hero in this party and is skipped, while the rest keep the preset's order.
    EXPECT_THAT(Queue(), ElementsAre(kEmberLance, kShieldBash));

    Kill(Player(0));
    Step();
    // Step 1 selects the second preset when the panel is shown again. The knight's kShieldBash is
    // skipped because he is dead, and index 10 would belong to a sixth hero, which leaves
    // kWarmLight.
    Battle()._step = 1;
    Skills().Show();
    EXPECT_THAT(Queue(), ElementsAre(kWarmLight));
}

TEST_F(SkillPanelTest, TheSpeedButtonsToggleTheStoredSpeedWhichStaysInTheBattle) {
    Hold();
    // The stored number is one less than the time scale. Tapping the active button returns to 0,
    // and tapping the other one switches straight over.
    const std::pair<const char*, int> taps[] = {{"Button_2x", 1}, {"Button_2x", 0}, {"Button_3x", 2}, {"Button_2x", 1},
                                                {"Button_3x", 2}, {"Button_3x", 0}, {"Button_3x", 2}};
    for (const auto& [button, speed] : taps) {
        Tap(button);
        EXPECT_EQ(Service<Settings>().GetInt("BattleSpeed"), speed);
        EXPECT_EQ(Time::Scale(), speed + 1.0f);
        EXPECT_EQ(IsShown("_2xTimeScaleEffect"), speed == 1);
        EXPECT_EQ(IsShown("_3xTimeScaleEffect"), speed == 2);
    }
    Hud().Hide();
    Skills().Show();
    // Hiding the HUD brings time back to normal, and showing the skill panel alone does not speed
    // it up again. The next battle applies the stored 2 as x3.
    EXPECT_EQ(Time::Scale(), 1.0f);
    Start(eBattle_Tower);
    EXPECT_EQ(Time::Scale(), 3.0f);
}

// The tour's press on x3 switches it on rather than tapping it, and must not take a chosen x3 away.
TEST_F(SkillPanelTest, SwitchingASpeedOnThatIsAlreadyChosenKeepsIt) {
    SetBattle2XSpeed(2);
    Hold();
    Toggle& triple = Part<Toggle>(Hud().Owner(), "Button_3x");
    EXPECT_TRUE(triple.Value());
    // The toggle is already on, so this must change nothing. Handled like a tap, it would switch
    // the speed back to 0.
    triple.SetValue(true);
    EXPECT_EQ(Service<Settings>().GetInt("BattleSpeed"), 2);
    EXPECT_EQ(Time::Scale(), 3.0f);
    EXPECT_TRUE(IsShown("_3xTimeScaleEffect"));
    Part<Toggle>(Hud().Owner(), "Button_2x").SetValue(true);
    EXPECT_EQ(Service<Settings>().GetInt("BattleSpeed"), 1);
    EXPECT_FALSE(triple.Value());
    EXPECT_FALSE(IsShown("_3xTimeScaleEffect"));
}

TEST_F(SkillPanelTest, AutoSkillsStartOnAndStayAsTheyWereLeftFromBattleToBattle) {
    Hold();
    EXPECT_TRUE(IsShown("_autoButtonEffectPanel"));
    Tap("Button_Auto");
    Hud().Hide();
    Start(eBattle_Tower);
    // The tap in the mission carries over to the tower, and the tap there carries back to a
    // mission.
    EXPECT_FALSE(IsShown("_autoButtonEffectPanel"));
    Tap("Button_Auto");
    Hud().Hide();
    Start(eBattle_Mission);
    EXPECT_TRUE(IsShown("_autoButtonEffectPanel"));
}

}  // namespace
}  // namespace ff
