/*
 * Follows the arena and the world boss through their seasons. The season arithmetic is tested
 * first by itself, then through requests: a battle is started, reported with the key that the
 * start gave, and read back from the info, ranking and reward messages. Jumps of `now` carry the
 * account over the end of a season, through the rest and into the next. Ranks count from 0, and -1
 * stands for no rank.
 */
#include <limits>

#include "core/tables/HeroRows.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Season.h"
#include "server/game/Seasons.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

// From Monday noon, the test's start: the arena's season ends on Wednesday at 23:00 and the next begins an hour later.
constexpr int64_t kToArenaEnd = 2 * kSecondsPerDay + 11 * 3600;

class SeasonFlowTest : public RealmTest {
protected:
    // The clear must carry the key of the battle just started, and step -1 reports a loss. An
    // ASSERT that fails here leaves this helper but not the test that called it.
    void FightArena(bool win) {
        const auto start = Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Arena, 0});
        ASSERT_EQ(start.result, kBattleStart_Success);
        Send(Encode(C2S_StepClear{eBattle_Arena, start.key, static_cast<int16_t>(win ? 0 : -1), {0}}));
    }
};

TEST(SeasonClockTest, ASeasonRunsThenRestsAndABoundaryUnderTwoSecondsAwayHasPassed) {
    // `ended` counts the finished seasons, `startTime` the seconds until the next one (0 while one
    // runs) and `endTime` the seconds until the end (0 during the rest). The first season runs
    // from 1000 to 1100. At 1099 one second is left, so it counts as over, and the next start at
    // 1110 is 11 away. At 1109 that start counts as reached, with 101 seconds to run.
    constexpr SeasonClock clock{.runSeconds = 100, .restSeconds = 10, .origin = 1000};
    const struct {
        int64_t now;
        SeasonTimes times;
    } cases[] = {
        {1000, {0, 0, 100}}, {1098, {0, 0, 2}},   {1099, {1, 11, 0}},  {1100, {1, 10, 0}},
        {1108, {1, 2, 0}},   {1109, {1, 0, 101}}, {1110, {1, 0, 100}}, {999, {0, 0, 101}},
    };
    for (const auto& c : cases) {
        const SeasonTimes times = SeasonAt(clock, c.now);
        EXPECT_EQ(times.ended, c.times.ended) << c.now;
        EXPECT_EQ(times.startTime, c.times.startTime) << c.now;
        EXPECT_EQ(times.endTime, c.times.endTime) << c.now;
    }
}

TEST(SeasonClockTest, TheTopShareRoundsUp) {
    // The rank counts from 0, so the first of 13 is 1/13 = 7.7 percent, rounded up to 8, and the
    // last is 100. Without a rank the share is 0.
    EXPECT_EQ(TopPercent(0, 13), 8);
    EXPECT_EQ(TopPercent(12, 13), 100);
    EXPECT_EQ(TopPercent(0, 1000), 1);
    EXPECT_EQ(TopPercent(-1, 13), 0);
}

TEST_F(SeasonFlowTest, TheArenaRecordFollowsWinsAndLossesOnTheRanking) {
    Enter(StartingAccount::kVeteran);
    auto info = Ask<S2C_ArenaInfo>(C2S_ArenaInfo{});
    ExpectWhole(Encode(info));
    // Before the first battle the player is not on the ranking and not among its 12 users. The 1
    // in getPreSeason means that no reward of a past season waits.
    EXPECT_EQ(info.curSeasonRank, -1);
    EXPECT_EQ(info.curSeasonUserCount, 12);
    EXPECT_EQ(info.endTime, kToArenaEnd);
    EXPECT_EQ(info.startTime, 0);
    EXPECT_EQ(info.getPreSeason, 1);

    FightArena(true);
    FightArena(false);
    info = Ask<S2C_ArenaInfo>(C2S_ArenaInfo{});
    EXPECT_EQ(info.winCount, 1);
    EXPECT_EQ(info.loseCount, 1);
    EXPECT_EQ(info.arenaPoint, 1010);
    // The first battle makes the player the thirteenth user. Rank 12 is therefore the last place,
    // the same index at which the list below shows the veteran.
    EXPECT_EQ(info.curSeasonRank, 12);
    EXPECT_EQ(info.curSeasonUserCount, 13);
    EXPECT_EQ(info.curSeasonRankAvr, 100);

    const auto list = Ask<S2C_ArenaRankList>(C2S_ArenaRankList{});
    ASSERT_EQ(list.arenaRankList.size(), 13U);
    EXPECT_EQ(list.arenaRankList[0].nickName, "Vantry");
    EXPECT_EQ(list.arenaRankList[12].nickName, "Veteran");
    EXPECT_EQ(list.arenaRankList[12].arenaPoint, 1010);
    EXPECT_EQ(list.arenaRankList[12].card[0], 1006);
    // Every ranked name can be visited.
    for (const ArenaRankInfo& row : list.arenaRankList) {
        EXPECT_EQ(Ask<S2C_OtherUserInfo>(C2S_OtherUserInfoFromNickname{row.nickName}).level, row.level) << row.nickName;
    }
}

TEST_F(SeasonFlowTest, TheRivalIsARankedPlayersStoredTeamOfFiveFamilies) {
    Enter(StartingAccount::kVeteran);
    const auto start = Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Arena, 0});
    ASSERT_EQ(start.result, kBattleStart_Success);
    // The rival (80) travels ahead of the changed account (31) and of the reply itself (64).
    EXPECT_THAT(AnswerTypes(), ElementsAre(80, 31, 64));
    const auto rival = Received<S2C_ArenaBattleInfo>();
    ASSERT_EQ(rival.otherUserCardList.size(), 5U);
    std::vector<int32_t> families;
    for (const OtherUserCardInfo& hero : rival.otherUserCardList) {
        const int32_t family = tables->Find<Hero>(hero._baseUID)->EvolutionGroup;
        // The family is looked up before it is added, so a hero is compared with those before it
        // and not with itself.
        EXPECT_EQ(std::ranges::count(families, family), 0);
        families.push_back(family);
    }
    // The lowest of the ranking is nearest to a newcomer's points.
    EXPECT_EQ(rival.enemyName, "Elmira");
    // The rival's uid stays in the account after the start.
    EXPECT_NE(Current().arena.rivalUid, 0);
}

TEST_F(SeasonFlowTest, RegistrationCopiesTheSelectedPartyAndPushesTheDecks) {
    Enter(StartingAccount::kVeteran);
    Edit([](Request& request) { request.account.selectedDeck = 1; });
    Send(Encode(C2S_SetArenaDeck{}));
    EXPECT_THAT(AnswerTypes(), ElementsAre(35, 73));
    EXPECT_EQ(Received<S2C_SetArenaDeck>().result, eSetArenaDeckSuccess);
    const Account account = Current();
    // The parties lie one after another in `_card`, five places each. Places 5 to 9 are party 1,
    // the selected one, and 15 to 19 hold the registered arena team.
    EXPECT_TRUE(std::equal(account.decks._card.begin() + 5, account.decks._card.begin() + 10,
                           account.decks._card.begin() + 15));

    // One empty place is enough to refuse the registration, and the team registered before stays
    // as it was.
    Edit([](Request& request) { request.account.decks._card[5] = kNoHero; });
    Send(Encode(C2S_SetArenaDeck{}));
    EXPECT_EQ(Received<S2C_SetArenaDeck>().result, eSetArenaDeckEmptySlot);
    EXPECT_EQ(Current().decks._card[15], account.decks._card[15]);
}

TEST_F(SeasonFlowTest, AnEndedSeasonLeavesItsRankAndPaysItsRewardOnce) {
    Enter(StartingAccount::kVeteran);
    FightArena(true);
    // Read after the battle, so that the difference below is the season's reward alone.
    const int64_t rubies = Current().wallet.ruby;

    // One second before the end already counts as the rest: the next season is that second and an
    // hour away, 3601. The rank moves to the previous season, and getPreSeason 0 shows a reward to
    // collect.
    now += kToArenaEnd - 1;
    auto info = Ask<S2C_ArenaInfo>(C2S_ArenaInfo{});
    EXPECT_EQ(info.endTime, 0);
    EXPECT_EQ(info.startTime, 3601);
    EXPECT_EQ(info.curSeasonRank, -1);
    EXPECT_EQ(info.preSeasonRank, 12);
    EXPECT_EQ(info.getPreSeason, 0);
    EXPECT_EQ(Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Arena, 0}).result, kBattleStart_NotArenaSeason);

    // Again one second before the boundary, and the new season counts as begun. Its end is a week
    // less the hour of rest away, plus that second: 604800 - 3600 + 1 = 601201.
    now += 3600;
    info = Ask<S2C_ArenaInfo>(C2S_ArenaInfo{});
    EXPECT_EQ(info.startTime, 0);
    EXPECT_EQ(info.endTime, 7 * kSecondsPerDay - 3600 + 1);
    EXPECT_EQ(info.preSeasonRank, 12);

    auto reward = Ask<S2C_GetArenaReward>(C2S_GetArenaReward{});
    EXPECT_EQ(reward.result, eGetArenaRewardSuccess);
    EXPECT_EQ(reward.rewardCount, 200);
    EXPECT_EQ(Current().wallet.ruby, rubies + 200);
    reward = Ask<S2C_GetArenaReward>(C2S_GetArenaReward{});
    EXPECT_EQ(reward.result, eAreadyGetArenaReward);
    EXPECT_EQ(Current().wallet.ruby, rubies + 200);

    // A season that the player sat out leaves no rank.
    now += 7 * kSecondsPerDay;
    info = Ask<S2C_ArenaInfo>(C2S_ArenaInfo{});
    EXPECT_EQ(info.preSeasonRank, -1);
    EXPECT_EQ(info.getPreSeason, 1);
}

TEST_F(SeasonFlowTest, TheWorldBossCountsPlayPointsAndRanksByDamage) {
    Enter(StartingAccount::kVeteran);
    auto info = Ask<S2C_BossBattleInfo>(C2S_BossBattleInfo{});
    ExpectWhole(Encode(info));
    EXPECT_EQ(info.playPoint, 10);
    EXPECT_EQ(info.bossHeroID, 90001);
    EXPECT_EQ(info.curSeasonRank, -1);
    EXPECT_EQ(Ask<S2C_WorldBossHeroID>(C2S_WorldBossHeroID{}).bossHeroID, 90001);

    const auto start = Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Boss, -1});
    ASSERT_EQ(start.result, kBattleStart_Success);
    // The reported damage counts in full as points, while the gold stops at 10,000. The battle has
    // cost one of the ten plays, and rank 0 is the top of the list.
    EXPECT_EQ(Ask<S2C_BossBattleEnd>(C2S_BossBattleEnd{20'000, start.key}).getGold, 10'000);
    info = Ask<S2C_BossBattleInfo>(C2S_BossBattleInfo{});
    EXPECT_EQ(info.point, 20'000);
    EXPECT_EQ(info.playPoint, 9);
    EXPECT_EQ(info.curSeasonRank, 0);

    const auto list = Ask<S2C_BossBattleRankList>(C2S_BossBattleRankList{});
    ASSERT_FALSE(list.bossBattleRankList.empty());
    EXPECT_EQ(list.bossBattleRankList[0].nickName, "Veteran");
    EXPECT_EQ(list.bossBattleRankList[0].point, 20'000);

    Edit([](Request& request) { request.account.energy.worldBossPlays = 0; });
    EXPECT_EQ(Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Boss, -1}).result, kBattleStart_NotEnoughBossPP);
}

// The damage comes from the client: a report below zero takes nothing away, and one past any battle's reach counts at
// that reach, so that the season's sum cannot wrap round.
TEST_F(SeasonFlowTest, AWorldBossReportOutOfReachNeitherLowersNorWrapsThePoints) {
    Enter(StartingAccount::kVeteran);
    const struct {
        int64_t damage;
        int16_t gold;
        int64_t points;
    } cases[] = {
        {-5'000, 0, 0},
        {std::numeric_limits<int64_t>::max(), 10'000, 100'000'000},
        {std::numeric_limits<int64_t>::max(), 10'000, 200'000'000},
        {std::numeric_limits<int64_t>::min(), 0, 200'000'000},
    };
    // The cases share one account, so their order matters and the points are running sums: 0, then
    // 100 million, then 200 million, which the last report leaves alone. The four battles fit into
    // the ten plays.
    for (const auto& c : cases) {
        const auto start = Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Boss, -1});
        ASSERT_EQ(start.result, kBattleStart_Success);
        EXPECT_EQ(Ask<S2C_BossBattleEnd>(C2S_BossBattleEnd{c.damage, start.key}).getGold, c.gold) << c.damage;
        EXPECT_EQ(Ask<S2C_BossBattleInfo>(C2S_BossBattleInfo{}).point, c.points) << c.damage;
    }
}

TEST_F(SeasonFlowTest, TheWorldBossRestsBetweenSeasonsAndPaysTheLastOnce) {
    Enter(StartingAccount::kVeteran);
    const auto start = Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Boss, -1});
    Ask<S2C_BossBattleEnd>(C2S_BossBattleEnd{500, start.key});

    // Saturday 23:30.
    now += 5 * kSecondsPerDay + 11 * 3600 + 1800;
    // The boss rests for the last hour of Saturday, so at 23:30 the next season is 1800 seconds
    // away. With 500 damage the player ended behind eight others, rank 8.
    auto info = Ask<S2C_BossBattleInfo>(C2S_BossBattleInfo{});
    EXPECT_EQ(info.startTime, 1800);
    EXPECT_EQ(info.preSeasonRank, 8);
    EXPECT_EQ(Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Boss, -1}).result, kBattleStart_NotWorldBossSeason);
    const auto reward = Ask<S2C_GetBossBattleReward>(C2S_GetBossBattleReward{});
    EXPECT_EQ(reward.result, eGetBossBattleRewardSuccess);
    EXPECT_EQ(reward.rewardCount, 240);
    // The reward is paid during the rest, without waiting for the next season, and a second
    // request finds it taken.
    EXPECT_EQ(Ask<S2C_GetBossBattleReward>(C2S_GetBossBattleReward{}).result, eAreadyGetBossBattleReward);
}

}  // namespace
}  // namespace ff::server
