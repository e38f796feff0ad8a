/*
 * Plays whole battles frame by frame and checks how they end: what is reported to the server, what
 * the player is shown and what must stay still afterwards. A test begins a battle, brings about an
 * end by killing a side, letting time run out or pushing a server message, and then compares the
 * messages sent and the entries in heard. Reply and Push stand in for the server, and the battle
 * moves on when frames are run. Many tests play several battles in a loop, so what one battle sent
 * or showed has to be cleared before the next is judged.
 */
#include "battle/hud/BattleUI.h"
#include "battle/hud/HPBarUI.h"
#include "battle/manager/BattleStage.h"
#include "core/account/UserInfo.h"
#include "core/tables/GlobalRows.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Guild.h"
#include "net/protocol/messages/Season.h"
#include "screens/battle/BattleChoices.h"
#include "tests/battle/BattleFixture.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OutcomeTest = BattleTest;

TEST_F(OutcomeTest, EachKindReportsWinAndLossInItsOwnWayAndOnlyOnce) {
    // The message is the text of all the reports of a battle joined together, and shown is what
    // the player gets before any reply. A lost arena fight is reported as stage -1 without heroes,
    // whereas a lost mission sends nothing and shows the failure at once. The world boss reports
    // the same way for both outcomes.
    const struct {
        BattleType type;
        bool wins;
        std::string message;
        std::vector<std::string> shown;
    } cases[] = {
        {eBattle_Mission, true, "stage 1 with 3"},
        {eBattle_Mission, false, "", {"fail"}},
        {eBattle_Tower, true, "stage 1 with 3"},
        {eBattle_Tower, false, "", {"fail"}},
        {eBattle_Arena, true, "stage 1 with 3"},
        {eBattle_Arena, false, "stage -1 with 0"},
        {eBattle_Boss, true, "boss"},
        {eBattle_Boss, false, "boss"},
        {eBattle_DailyDungeon, true, "stage 1 with 3"},
        {eBattle_DailyDungeon, false, "", {"fail"}},
        {eBattle_GuildBoss, true, "stage 1 with 3", {"guild result 0"}},
        {eBattle_GuildBoss, false, "", {"guild result 0"}},
        {eBattle_MiningDungeon, true, "mine 1"},
        {eBattle_MiningDungeon, false, "", {"fail"}},
        {eBattle_PreViewMode, true, ""},
        {eBattle_PreViewMode, false, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{test.type} << (test.wins ? " won" : " lost"));
        Begin(test.type, test.type == eBattle_PreViewMode ? kWitch : 1);
        // KillSide(false) kills the enemies, so a win passes false and a loss passes true.
        KillSide(!test.wins);
        RunFor(1.5f, frameSeconds);
        // A clip that ends late must not start the fight again.
        Player(0).EndAnimationEvent();
        RunFor(1.5f, frameSeconds);

        // Joining the texts lets one comparison catch a missing, a wrong and a repeated report:
        // two clears would read "stage 1 with 3stage 1 with 3".
        std::string message;
        for (const C2S_StepClear& clear : Sent<C2S_StepClear>()) {
            message += fmt::format("stage {} with {}", clear.missionUID, clear.battleHeroes.size());
            EXPECT_EQ(std::tuple(clear.battleType, clear.key), std::tuple(test.type, kKey));
        }
        for (const C2S_BossBattleEnd& end : Sent<C2S_BossBattleEnd>()) {
            message += end.key == kKey ? "boss" : "boss without its key";
        }
        for (const C2S_MiningDungeonEnd& end : Sent<C2S_MiningDungeonEnd>()) {
            message += fmt::format("mine {}", end.tableID);
        }
        EXPECT_EQ(message, test.message);
        // The exchange also empties the list, so that the next kind starts with nothing heard.
        EXPECT_EQ(std::exchange(heard, {}), test.shown);
        if (!test.wins) {
            // Nothing of the fight may stand over the result.
            EXPECT_THAT(BattleUI::Instance->Owner().GetAllInChildren<HPBarUI>(Hidden::kSkipped), IsEmpty());
        }
        SettleRequests();
        EXPECT_EQ(OutcomeCount(), test.message.empty() ? 0u : 1u);
        ForgetSent();
    }
}

TEST_F(OutcomeTest, NoBarStandsOverAWinsResult) {
    const struct {
        BattleType type;
        std::function<void()> reply;
    } cases[] = {
        {eBattle_Tower,
         [this] {
             Reply(S2C_Tower_Clear{5001, 1});
         }},
        {eBattle_DailyDungeon,
         [this] {
             Reply(S2C_DailyDungeonClear{5001, 0, 1, 0});
         }},
        {eBattle_MiningDungeon,
         [this] {
             Reply(S2C_MiningDungeonEnd{1, 1});
         }},
        {eBattle_Mission,
         [this] {
             Reply(S2C_MissionEnd{eDropGold, 0, 50});
         }},
        {eBattle_GuildBoss, [this] { Push(S2C_GuildBossBattleEnd{kGuildBossBattleEnd_Clear}); }},
    };
    for (const auto& [type, reply] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{type});
        Begin(type);
        // The guild boss ends under a living boss; the others are won by the heroes still standing.
        if (type != eBattle_GuildBoss) {
            KillSide(false);
            RunFor(1.5f, frameSeconds);
        }
        // Bars have to be standing before the reply, or finding none afterwards would prove
        // nothing.
        ASSERT_FALSE(BattleUI::Instance->Owner().GetAllInChildren<HPBarUI>(Hidden::kSkipped).empty());
        reply();
        RunFor(3.0f, frameSeconds);
        EXPECT_THAT(BattleUI::Instance->Owner().GetAllInChildren<HPBarUI>(Hidden::kSkipped), IsEmpty());
        ForgetSent();
    }
}

TEST_F(OutcomeTest, AnAdventureGoesFromWaveToWaveAndTheDeadStayDead) {
    Begin(eBattle_Mission);
    const Vec3 firstPlace = Player(0).DefaultPos;
    const int firstMaxHp = Player(0)._maxHp;
    // Nearly dead, so that the level-up below can be seen to refill this hero past the old
    // maximum.
    Player(0)._hp = 1;
    Kill(Player(1));
    KillSide(false);
    UntilState(State::kWaitStepClear);
    EXPECT_THAT(LastSent<C2S_StepClear>().battleHeroes, ElementsAre(10, 12));

    // Hero 11 is dead: the level rises to 6 but the health stays 0. No hero has the id 99, and
    // that entry must do no harm.
    Push(S2C_BattleHeroLevelUp{{{10, 6, 3}, {11, 6, 3}, {99, 6, 3}}});
    EXPECT_GT(Player(0)._hp, firstMaxHp);
    EXPECT_EQ(std::tuple(Player(1)._hp, Player(1)._level), std::tuple(0, 6));

    Reply(S2C_StepClear{100});
    const int shownLayer = Player(0).MeshObj->Layer();
    // The dead hero's mesh sits on another layer after the reply and is back on the shown one,
    // still dead, when the next enemies appear.
    EXPECT_NE(Player(1).MeshObj->Layer(), shownLayer);
    UntilState(State::kEnemyShow);
    EXPECT_EQ(Player(1).MeshObj->Layer(), shownLayer);
    EXPECT_TRUE(Player(1).IsInState(CharacterStateType::eDead));
    EXPECT_NEAR(glm::distance(Player(0).DefaultPos, firstPlace), 7.0f, 0.001f);
    EXPECT_EQ(Battle().Side(false).size(), 3u);

    KillSide(false);
    UntilState(State::kWaitStepClear);
    Reply(S2C_MissionEnd{eDropGold, 0, 50});
    // The reply itself adds nothing to the list yet; the two clear entries follow as frames run.
    EXPECT_THAT(heard, ElementsAre("wave"));
    Until([this] { return heard.size() > 1; });
    EXPECT_THAT(heard, ElementsAre("wave", "first clear", "clear"));

    // With mission 1 already counted as cleared, starting it again is no first clear.
    UserInfo::Instance->_missionClearIndex = 1;
    Start(eBattle_Mission);
    EXPECT_FALSE(Battle()._isFirstClear);
}

// A late S2C_StepClear must not bring a new wave. After giving up, the state is kNone; the guild
// boss battle is still in kWaitStepClear, so checking the state alone would not be enough. In both
// cases the enemies stay dead, the step stays 0 and nothing is shown.
TEST_F(OutcomeTest, AWaveReplyBuildsNothingAfterAGiveUpOrAGuildBoss) {
    for (const BattleType type : {eBattle_Mission, eBattle_GuildBoss}) {
        Begin(type);
        KillSide(false);
        UntilState(State::kWaitStepClear);
        if (type == eBattle_Mission) {
            Battle().ChangeBattleState(State::kNone);
        }
        // Winning against the guild boss has already shown its result, which would hide whether
        // the reply shows something.
        heard.clear();
        Reply(S2C_StepClear{100});
        EXPECT_TRUE(Battle().CheckEnemyAllDead());
        EXPECT_EQ(Battle()._step, 0);
        EXPECT_THAT(heard, IsEmpty());
    }
}

// The party starts at level 29. The "once" setting stops the repeating when a hero arrives at
// exactly 30, so 31 does not count. The "all" setting needs both heroes at 30 or above: with hero
// 10 at 30 and hero 11 still at 29 it goes on, and with 30 and 31 it stops.
TEST_F(OutcomeTest, RepeatingStopsAtLevelThirtyAsTheSettingsAsk) {
    const struct {
        const char* setting;
        bool repeating;
        std::vector<BattleHeroLevelUpInfo> levelUps;
        bool stops;
    } cases[] = {
        {"AutoSetup_OnceMaxLevel", true, {{10, 30}}, true},
        {"AutoSetup_OnceMaxLevel", true, {{10, 31}}, false},
        {"AutoSetup_OnceMaxLevel", false, {{10, 30}}, false},
        {"AutoSetup_AllMaxLevel", true, {{10, 30}}, false},
        {"AutoSetup_AllMaxLevel", true, {{10, 30}, {11, 31}}, true},
    };
    for (const auto& test : cases) {
        SetParty({kKnight, kArcher}, 29);
        Service<Settings>().SetInt(test.setting, 1);
        Service<AutoRepeat>()._bAutoMission = test.repeating;
        Start(eBattle_Mission);
        Push(S2C_BattleHeroLevelUp{test.levelUps});
        EXPECT_EQ(Battle()._isStopAutoMission, test.stops) << "case " << &test - cases;
        // A setting left behind would also be in force in the next case, which may test the other
        // one.
        Service<Settings>().Remove(test.setting);
    }
}

class ArenaTimeTest : public BattleTest {
protected:
    // Shortens the arena's time limit in the shared table, so that the few seconds a test runs
    // outlast it. The constructor does this before the test body begins a battle.
    ArenaTimeTest() { const_cast<GlobalTableData&>(*Table<GlobalTableData>::GetProperty("ArenaTime")).Note = 3; }
};

TEST_F(ArenaTimeTest, RunningOutIsWonOnlyWithMoreHpAndEndsTheFightInMidAction) {
    SetParty({kKnight}, 5);
    rivals.resize(1);
    // One more health point than the rival wins and reports stage 1; equal health counts as a loss
    // and reports stage -1.
    for (const auto& [lead, stage] : {std::pair{1, 1}, {0, -1}}) {
        Begin(eBattle_Arena);
        // Without attack neither side can wear the other down, so the health set below still
        // decides when time runs out.
        Player(0)._attackPoint = Enemy(0)._attackPoint = 0.0f;
        Player(0)._hp = 100 + lead;
        Enemy(0)._hp = 100;
        RunFor(6.0f, frameSeconds);
        ASSERT_EQ(OutcomeCount(), 1u);
        EXPECT_EQ(LastSent<C2S_StepClear>().missionUID, stage);
        EXPECT_TRUE(Battle().IsBattleState(State::kWaitStepClear));
        SettleRequests();
        ForgetSent();
    }
}

// Running out of time leaves fighters of both sides standing, whose bars would float over the result.
TEST_F(ArenaTimeTest, NoBarStandsOverTheResultOfAFightThatRanOut) {
    SetParty({kKnight}, 5);
    rivals.resize(1);
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Begin(eBattle_Arena);
        Player(0)._attackPoint = Enemy(0)._attackPoint = 0.0f;
        Player(0)._hp = won ? 101 : 100;
        Enemy(0)._hp = won ? 100 : 101;
        RunFor(6.0f, frameSeconds);
        ASSERT_EQ(OutcomeCount(), 1u);
        ASSERT_FALSE(BattleUI::Instance->Owner().GetAllInChildren<HPBarUI>(Hidden::kSkipped).empty());
        // A win is shown on the reply to the report, a loss on a message that the server pushes.
        if (won) {
            Reply(S2C_MissionEnd{eDropGold, 0, 50});
        } else {
            Push(S2C_ArenaLose{});
        }
        RunFor(3.0f, frameSeconds);
        EXPECT_THAT(BattleUI::Instance->Owner().GetAllInChildren<HPBarUI>(Hidden::kSkipped), IsEmpty());
        SettleRequests();
        ForgetSent();
    }
}

// The win is reported first. Giving up by hand and then running 4 seconds, longer than the limit
// of 3, must leave the count at 1, which is why nothing is forgotten in between.
TEST_F(ArenaTimeTest, NeitherLeftOverTimeNorGivingUpReportsAgain) {
    Begin(eBattle_Arena);
    KillSide(false);
    UntilState(State::kWaitStepClear);
    SettleRequests();
    Battle().ChangeBattleState(State::kNone);
    Battle().Send_ArenaBattleFail();
    RunFor(4.0f, frameSeconds);
    EXPECT_EQ(OutcomeCount(), 1u);
}

TEST_F(OutcomeTest, TheWorldBossPowersUpByRealTimeAndFasterOnceHurt) {
    Begin(eBattle_Boss);
    // Runs until the boss's attack has exactly doubled and returns the real seconds that took. The
    // limit of 40 leaves room for the slow interval.
    const auto secondsToDouble = [this] {
        const float attack = Enemy(0)._attackPoint;
        const double start = Time::RealNow();
        Until([&] { return Enemy(0)._attackPoint == 2.0f * attack; }, 40.0f);
        return Time::RealNow() - start;
    };
    // Game time stands still here, so a power-up that counted it would not come at all.
    Time::SetScale(0.0f);
    frameSeconds = 0.25f;
    // This first run begins somewhere inside an interval, so its length is dropped. The next one
    // starts right at a power-up and measures a full interval: 30 seconds and one frame of 0.25.
    secondsToDouble();
    EXPECT_NEAR(secondsToDouble(), 30.25, 0.01);
    Battle().AddBossDamage(-30000.9f, kKnight);
    EXPECT_NEAR(secondsToDouble(), 10.25, 0.01);

    Battle().Send_C2S_BossBattleEnd();
    // The fraction of 30000.9 is dropped in the report.
    EXPECT_EQ(LastSent<C2S_BossBattleEnd>().damage, 30000);
    EXPECT_THAT(Sent<C2S_GuildBossBattleAddDamage>(), IsEmpty());
}

TEST_F(OutcomeTest, EverySkillOnTheGuildBossIsReportedAtOnce) {
    Begin(eBattle_GuildBoss);
    Battle().StartSkill(Player(1), 0);
    UntilState(State::kPlayBattle);
    ASSERT_EQ(Sent<C2S_GuildBossBattleAddDamage>().size(), 1u);
    EXPECT_EQ(LastSent<C2S_GuildBossBattleAddDamage>().heroTID, kArcher);
    // Each of the three hits may take one more off the boss than it reports.
    EXPECT_NEAR(LastSent<C2S_GuildBossBattleAddDamage>().damage, 50000 - Enemy(0)._hp, 3);
}

TEST_F(OutcomeTest, OtherMembersWearTheGuildBossDownAndItsFallEndsTheFightOnce) {
    UserInfo::Instance->_nickName = "Robin";
    Begin(eBattle_GuildBoss);
    // Each row gives the sender, the boss health reported and the health expected here. A report
    // of 45000 after 40000 must not heal the boss. Robin is this player, whose own reports leave
    // the health alone, yet a reported 0 still ends the fight.
    const std::tuple<std::string, int, int> reports[] = {
        {"Ash", 40000, 40000}, {"Ash", 45000, 40000}, {"Robin", 30000, 40000}, {"Robin", 0, 40000}, {"Ash", 0, 0}};
    for (const auto& [nickname, bossHP, expected] : reports) {
        Push(S2C_GuildBossBattleAddDamage{nickname, kKnight, 1, bossHP});
        EXPECT_EQ(Enemy(0)._hp, expected);
        EXPECT_EQ(Battle().IsBattleState(State::kNone), bossHP == 0);
    }
    Push(S2C_GuildBossBattleEnd{});
    EXPECT_THAT(heard, ElementsAre("guild result 0"));

    // Without this row the battle has no boss, and a report that finds none must pass without
    // harm.
    Edit<Hero>(90002).ID = 0;
    Start(eBattle_GuildBoss);
    Push(S2C_GuildBossBattleAddDamage{"Ash", kKnight, 1, 5});
    EXPECT_THAT(Battle().Side(false), IsEmpty());
}

TEST_F(OutcomeTest, TheEndOfTheGuildBossStopsTheFightInMidAction) {
    // A cleared boss leads to the result alone; a season that is not on also puts up a message
    // box.
    for (const auto& [result, form] : {std::pair{kGuildBossBattleEnd_Clear, "guild result 2"},
                                       {kGuildBossBattleEnd_NotSeasonOn, "guild result 1"}}) {
        Begin(eBattle_GuildBoss);
        Battle().StartAttack(Player(0));
        Push(S2C_GuildBossBattleEnd{result});
        RunFor(4.0f, frameSeconds);
        EXPECT_TRUE(Battle().IsBattleState(State::kNone));
        // The attack had started but not landed, and full health shows that it never does.
        EXPECT_EQ(Enemy(0)._hp, 50000);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(form));
        EXPECT_EQ(BoxText().empty(), result == kGuildBossBattleEnd_Clear);
    }
}

TEST_F(OutcomeTest, TheCameraHoldsItsViewOnceAFightHasEndedAtOnce) {
    // Ends a battle of the given kind through the given method, then asks the camera to go
    // elsewhere and returns how far it moved in a second. Exactly 0 is expected, as even a small
    // drift means the request was followed.
    const auto cameraAfterEnding = [this](BattleType type, void (BattleManager::*end)()) {
        Begin(type);
        RunFor(1.0f, frameSeconds);
        (Battle().*end)();
        const Vec3 before = Object::FindActive("Position_Camera")->Position();
        Battle().Stage().SetCameraTarget(Object::FindActive("L1_01"), 4.0f, 0.0f);
        RunFor(1.0f, frameSeconds);
        return glm::distance(Object::FindActive("Position_Camera")->Position(), before);
    };
    EXPECT_EQ(cameraAfterEnding(eBattle_Arena, &BattleManager::Send_ArenaBattleFail), 0.0f);
    EXPECT_EQ(cameraAfterEnding(eBattle_Boss, &BattleManager::Send_C2S_BossBattleEnd), 0.0f);
}

}  // namespace
}  // namespace ff
