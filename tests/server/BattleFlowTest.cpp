/*
 * Plays battles by sending packets to the server and checks what each one costs, pays or refuses.
 * A test enters an account, asks for a start, puts the key from the reply into its reports, then
 * reads the packets of the last answer and the account as it stands. The clock is the shared now,
 * which the tests move by hand, so days, key timers and weekend rates follow from plain
 * arithmetic. A reply has to be read before the next request is sent, since the answer belongs to
 * the latest one.
 */
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Guild.h"
#include "net/protocol/messages/Reward.h"
#include "net/protocol/messages/Season.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class BattleFlowTest : public RealmTest {
protected:
    // A refused start is recorded as a failure but does not stop the test, which then goes on with
    // whatever key the reply held.
    int64_t Start(BattleType type, int16_t stage = 0) {
        const auto reply = Ask<S2C_BattleStart>(C2S_BattleStart{type, stage});
        EXPECT_EQ(reply.result, kBattleStart_Success);
        return reply.key;
    }

    void Report(BattleType type, int64_t key, int16_t stage = 0, std::vector<int16_t> survivors = {0}) {
        Send(Encode(C2S_StepClear{type, key, stage, std::move(survivors)}));
    }

    // Stage 1 has two waves, so one key is reported twice and only the second report ends the
    // mission. That second answer is left in place, and the drop test reads it.
    void ClearStage(int16_t stage) {
        const int64_t key = Start(eBattle_Mission, stage);
        Report(eBattle_Mission, key, stage);
        Report(eBattle_Mission, key, stage);
        Received<S2C_MissionEnd>();
    }

    // A refusal costs nothing: a ping is the sole packet back, and the account must equal the copy
    // taken before the request.
    void ExpectTurnedDown(const CPacket& request) {
        const Account before = Current();
        Send(request);
        EXPECT_THAT(AnswerTypes(), ElementsAre(static_cast<int>(S2C_Ping::kType)));
        EXPECT_TRUE(Current() == before);
    }
};

TEST_F(BattleFlowTest, AStagePaysEachWaveAndItsFirstClearOnce) {
    Enter();
    const size_t mail = Current().mail.size();
    const int64_t key = Start(eBattle_Mission, 1);
    EXPECT_EQ(Current().energy.pp.count, 19);

    // Slot 4 is on the bench, and a hero named twice learns no more.
    Report(eBattle_Mission, key, 1, {0, 0, 2, 4});
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 67, 66));
    EXPECT_EQ(Received<S2C_StepClear>().goldCount, 60);
    EXPECT_THAT(Received<S2C_BattleHeroLevelUp>().levelUpHeroes,
                ElementsAre(BattleHeroLevelUpInfo{0, 1, 20}, BattleHeroLevelUpInfo{2, 1, 20}));

    Report(eBattle_Mission, key, 1);
    EXPECT_EQ(AnswerTypes().back(), 68);
    // Hero 0 had 20 experience after the first wave and earns 20 more; 40 less the 31 that level 1
    // takes leaves 9 at level 2.
    EXPECT_THAT(Received<S2C_BattleHeroLevelUp>().levelUpHeroes, ElementsAre(BattleHeroLevelUpInfo{0, 2, 9}));
    EXPECT_EQ(Current().exp, 40);
    EXPECT_EQ(Current().progress.clearedStage, 1);
    ASSERT_EQ(Current().mail.size(), mail + 2);
    EXPECT_EQ(Current().mail.back().expiresAt, now + 48 * 3600);
    // The second wave closed the battle, so its key is worth nothing now.
    ExpectTurnedDown(Encode(C2S_StepClear{eBattle_Mission, key, 1, {0}}));

    ClearStage(1);
    EXPECT_EQ(Current().mail.size(), mail + 2);
    EXPECT_EQ(Current().level, 2);
}

TEST_F(BattleFlowTest, ANewStartReplacesTheOpenBattleAndBoostsRaiseThePay) {
    Enter();
    const int64_t abandoned = Start(eBattle_Mission, 1);
    Report(eBattle_Mission, abandoned, 1);
    // Both boosts end a minute from now and the clock stands still, so they cover the report
    // below, which pays 180 instead of 60.
    Edit([this](Request& request) {
        request.account.perks.goldBuff.endsAt = now + 60;
        request.account.perks.blessingEndsAt = now + 60;
    });
    const int64_t key = Start(eBattle_Mission, 1);
    ExpectTurnedDown(Encode(C2S_StepClear{eBattle_Mission, abandoned, 1, {0}}));
    Report(eBattle_Mission, key, 1);
    EXPECT_EQ(Received<S2C_StepClear>().goldCount, 180);
    // The hero keeps the 20 from the abandoned battle's wave and gains 30 under the boost; the
    // level takes 31 and leaves 19.
    EXPECT_EQ(Current().heroes[0]._exp, 20 + 30 - 31);
}

TEST_F(BattleFlowTest, TheDropThatIsAnnouncedIsGivenOrMailed) {
    Enter();
    // The first clear is used up here because its two mails come once and are not drops.
    ClearStage(1);
    // With no room for heroes, a dropped card has to go to the mailbox, where the loop looks for
    // it.
    Edit([](Request& request) { request.account.heroCapacity = 0; });
    std::vector<DropItemType> kinds;
    for (int round = 0; round < 18; ++round) {
        const Account before = Current();
        ClearStage(1);
        const auto drop = Received<S2C_MissionEnd>();
        kinds.push_back(drop.dropItemType);
        const Account after = Current();
        // Two waves pay 60 each, 120 in all. For a gold drop the announced count already covers
        // the second wave, so the gain is the first 60 plus that count.
        EXPECT_EQ(after.wallet.gold - before.wallet.gold, drop.dropItemType == eDropGold ? 60 + drop.count : 120);
        EXPECT_EQ(after.items.size() - before.items.size(), drop.dropItemType == eDropItem);
        if (drop.dropItemType == eDropCard) {
            EXPECT_EQ(after.mail.back().count, drop.itemUID);
        }
    }
    EXPECT_THAT(kinds, IsSupersetOf({eDropGold, eDropCard, eDropItem}));
}

TEST_F(BattleFlowTest, StartsAreRefusedWithoutTheirPrice) {
    Enter(StartingAccount::kVeteran);
    Edit([](Request& request) {
        Energy& energy = request.account.energy;
        energy.pp.count = energy.sp.count = energy.towerKeys.count = energy.miningKeys.count = 0;
        energy.dailyDungeonKeys = energy.worldBossPlays = 0;
        request.account.wallet.ruby = 9;
    });
    EXPECT_EQ(Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Mission, 1}).result, kBattleStart_NotEnoughPP);
    EXPECT_EQ(Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Boss, -1}).result, kBattleStart_NotEnoughBossPP);
    EXPECT_EQ(Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Arena, 0}).result, kBattleStart_NotEnoughSP);
    EXPECT_THAT(AnswerTypes(), ElementsAre(64));
    EXPECT_EQ(Ask<S2C_Tower_BattleStart>(C2S_Tower_BattleStart{1}).result, 1);
    EXPECT_EQ(Ask<S2C_MiningDungeonStart>(C2S_MiningDungeonStart{1}).result, 1);
    // Row 11 is asked for twice with the same account; only the second field differs, and it
    // changes the refusal code.
    EXPECT_EQ(Ask<S2C_DailyDungeonBattleStart>(C2S_DailyDungeonBattleStart{11, 0}).result, 1);
    EXPECT_EQ(Ask<S2C_DailyDungeonBattleStart>(C2S_DailyDungeonBattleStart{11, 1}).result, 2);
    EXPECT_EQ(Ask<S2C_DailyDungeonBattleStart>(C2S_DailyDungeonBattleStart{21, 1}).result, 5);
    EXPECT_EQ(Current().battle.type, eBattle_None);
}

// A new account can reach only stage 1 and floor 1. The three endings carry key 0 while no battle
// is open, and that must not pass as a match.
TEST_F(BattleFlowTest, LockedStagesAndUnstartedBattlesAreTurnedDown) {
    Enter();
    ExpectTurnedDown(Encode(C2S_BattleStart{eBattle_Mission, 2}));
    ExpectTurnedDown(Encode(C2S_Tower_BattleStart{2}));
    ExpectTurnedDown(Encode(C2S_StepClear{eBattle_Tower, 0, 1, {0}}));
    ExpectTurnedDown(Encode(C2S_BossBattleEnd{500, 0}));
    ExpectTurnedDown(Encode(C2S_MiningDungeonEnd{0, 1}));
}

TEST_F(BattleFlowTest, TheArenaSendsARivalAndPaysForWinAndLoss) {
    Enter(StartingAccount::kVeteran);
    int64_t key = Start(eBattle_Arena);
    // The rival comes first, so that a line cut before the reply loses the reply too.
    EXPECT_THAT(AnswerTypes(), ElementsAre(80, 31, 64));
    EXPECT_EQ(Received<S2C_ArenaBattleInfo>().otherUserCardList.size(), 5u);
    Report(eBattle_Arena, key);
    EXPECT_EQ(Received<S2C_MissionEnd>().count, 12);

    key = Start(eBattle_Arena);
    // An empty survivor list reports the defeat. It is still answered and paid, and the topaz
    // below is the balance after both battles.
    Report(eBattle_Arena, key, -1, {});
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 171, 172, 172, 172, 172, 69)) << "a lost battle counts for the missions";
    EXPECT_EQ(Current().wallet.topaz, 2018);
}

TEST_F(BattleFlowTest, TheTowerAndTheDungeonsPayFromTheirRows) {
    // Tower and daily dungeon reports are paid by the open battle, whatever key they carry.
    // Mission reports differ: an old key is turned down there.
    constexpr int64_t kStaleKey = 777;
    Enter();
    // The same floor is climbed twice: the first clear gives 25 of item 3001, the repeat 550 of
    // item 3005. Only the first pair spells out its type, and the rest of the list takes it from
    // there.
    for (const auto& [present, count] : {std::pair{3001, 25}, {3005, 550}}) {
        Send(Encode(C2S_Tower_BattleStart{1}));
        Report(eBattle_Tower, kStaleKey, 1);
        EXPECT_EQ(Received<S2C_Tower_Clear>().presentItemID, present);
        EXPECT_EQ(Received<S2C_Tower_Clear>().itemCount, count);
        EXPECT_EQ(Current().progress.clearedFloor, 1);
    }
    EXPECT_EQ(Current().wallet.ruby, 55);

    Send(Encode(C2S_DailyDungeonBattleStart{11, 0}));
    Report(eBattle_DailyDungeon, kStaleKey, 11);
    // When the prize is a hero, itemCount carries the hero's base id and not an amount.
    EXPECT_EQ(Received<S2C_DailyDungeonClear>().itemCount, 2002);
    EXPECT_EQ(Current().heroes.back()._baseUID, 2002);
    EXPECT_EQ(Current().energy.dailyDungeonKeys, 2);

    // The row that was paid for counts, not the one reported.
    const int64_t key = Ask<S2C_MiningDungeonStart>(C2S_MiningDungeonStart{2}).key;
    EXPECT_EQ(Ask<S2C_MiningDungeonEnd>(C2S_MiningDungeonEnd{key, 4}).tableID, 2);
    EXPECT_EQ(Current().wallet.awakeStones, 12);
}

// A reset puts the cleared floor back to 0, which locks floor 2 again. A day later the next reset
// succeeds although no floor was climbed in between.
TEST_F(BattleFlowTest, TheTowerStartsOverOnceADay) {
    Enter(StartingAccount::kVeteran);
    EXPECT_EQ(Current().progress.clearedFloor, 10);
    EXPECT_EQ(Ask<S2C_TowerReset>(C2S_TowerReset{}).result, kTowerResetResult_Success);
    EXPECT_EQ(Current().progress.clearedFloor, 0);
    ExpectTurnedDown(Encode(C2S_Tower_BattleStart{2}));
    EXPECT_EQ(Ask<S2C_TowerReset>(C2S_TowerReset{}).result, kTowerResetResult_AlredyReset);

    now += kSecondsPerDay;
    EXPECT_EQ(Ask<S2C_TowerReset>(C2S_TowerReset{}).result, kTowerResetResult_Success);
}

TEST_F(BattleFlowTest, AKeyThatIsAlmostDueIsGrantedWhenAskedFor) {
    Enter();
    const int64_t key = Ask<S2C_MiningDungeonStart>(C2S_MiningDungeonStart{1}).key;
    ASSERT_NE(key, 0);
    Send(Encode(C2S_Tower_BattleStart{1}));
    // Thirty minutes a key; the countdowns of the client end a little early.
    const struct {
        int64_t later;
        int32_t keys;
        int64_t wait;
    } cases[] = {{1797, 4, 3}, {1, 4, 2}, {1, 5, 0}};
    // The steps add up: after 1797 of 1800 seconds 3 are left, after 1798 there are 2, and at 1799
    // the key is granted one second early with a wait of 0.
    for (const auto& c : cases) {
        now += c.later;
        const auto tower = Ask<S2C_TowerKeyInfo>(C2S_TowerkeyInfo{});
        const auto mine = Ask<S2C_MiningKeyInfo>(C2S_MiningKeyInfo{});
        EXPECT_EQ(tower.towerKeyCount, c.keys);
        EXPECT_EQ(tower.nextChargeTime, c.wait);
        EXPECT_EQ(mine.count, c.keys);
        EXPECT_EQ(mine.nextChargeTime, c.wait);
    }
}

// Counted from Monday, days 5 and 6 are the weekend and 7 is Monday again. The rate told
// beforehand, the rate in the result and the stones paid, 5 or 10, must agree.
TEST_F(BattleFlowTest, TheMinePaysDoubleAtTheWeekendAndSaysSo) {
    Enter();
    // The clock starts on a Monday.
    for (const auto& [day, ratio] : {std::pair{0, 1}, {5, 2}, {6, 2}, {7, 1}}) {
        SCOPED_TRACE(day);
        now = 1767614400 + day * kSecondsPerDay;
        EXPECT_EQ(Ask<S2C_GetFeverTimeInfo>(C2S_GetFeverTimeInfo{})._miningDungeonEvent, ratio);
        const int64_t stones = Current().wallet.awakeStones;
        const int64_t key = Ask<S2C_MiningDungeonStart>(C2S_MiningDungeonStart{1}).key;
        EXPECT_EQ(Ask<S2C_MiningDungeonEnd>(C2S_MiningDungeonEnd{key, 1}).eventRatio, ratio);
        EXPECT_EQ(Current().wallet.awakeStones, stones + 5 * ratio);
    }
}

TEST_F(BattleFlowTest, TheConnectionEventCountsTheTimeConnectedToday) {
    // Logged in at 23:59 on the Monday (the clock starts at its noon): the count starts at the login and again at
    // midnight.
    const int64_t midnight = 1767614400 + kSecondsPerDay / 2;
    now = midnight - 60;
    Enter();
    // At 45 it is 23:59:45 and 45 seconds have passed. At 60 midnight starts the count over, so
    // 150 gives 90.
    for (const auto& [later, seconds] : {std::pair{0, 0}, {45, 45}, {60, 0}, {150, 90}}) {
        SCOPED_TRACE(later);
        now = midnight - 60 + later;
        const auto info = Ask<S2C_GetFeverTimeInfo>(C2S_GetFeverTimeInfo{});
        EXPECT_TRUE(info._connectionEvent);
        EXPECT_EQ(info._connectionRewardCount, 0);
        EXPECT_EQ(info._connectionSec, seconds);
    }
}

// A day has five rewards. One claim takes all that are due: two after 11 minutes, the other three
// an hour later. The clock starts at noon, so these claims fall on one day, and only the last step
// moves to the next.
TEST_F(BattleFlowTest, TheConnectionRewardsArePaidOnceTheirTimeHasCome) {
    Enter();
    const size_t mail = Current().mail.size();
    const auto claim = [this] { return Ask<S2C_GetConnectionEventReward>(C2S_GetConnectionEventReward{}).result; };
    EXPECT_EQ(claim(), kGetConnectionEventReward_LossTime);

    now += 11 * 60;
    EXPECT_EQ(claim(), kGetConnectionEventReward_Success);
    EXPECT_THAT(AnswerTypes(), ElementsAre(339, 337)) << "the new count comes ahead of the answer";
    EXPECT_EQ(Received<S2C_ConnectionEventInfo>()._connectionRewardCount, 2) << "both rewards that were due";
    EXPECT_EQ(Current().mail.size(), mail + 2);
    EXPECT_EQ(Current().mail.back().sender, ePresent_ConnectionEventReward);
    EXPECT_EQ(Ask<S2C_GetFeverTimeInfo>(C2S_GetFeverTimeInfo{})._connectionRewardCount, 2);
    EXPECT_EQ(claim(), kGetConnectionEventReward_LossTime);

    now += 60 * 60;
    EXPECT_EQ(claim(), kGetConnectionEventReward_Success);
    EXPECT_EQ(claim(), kGetConnectionEventReward_AllRecv);
    EXPECT_EQ(Current().mail.size(), mail + 5);

    now += kSecondsPerDay;
    EXPECT_EQ(Ask<S2C_ConnectionEventInfo>(C2S_ConnectionEventInfo{})._connectionRewardCount, 0) << "a new day";
}

TEST_F(BattleFlowTest, LevelGiftsAreTakenInOrderOnceTheirLevelIsReached) {
    Enter();
    Edit([](Request& request) { request.account.level = 6; });
    const size_t mail = Current().mail.size();
    const auto claim = [this](uint8_t id) { return Ask<S2C_GetGrowthSupportReward>(C2S_GetGrowthSupportReward{id}); };
    const struct {
        uint8_t id;
        GetGrowthSupportRewardResult result;
        uint8_t taken;
    } steps[] = {
        {2, kGetGrowthSupportRewardResult_NotLowRewardReceive, 0},
        {1, kGetGrowthSupportRewardResult_Success, 1},
        {1, kGetGrowthSupportRewardResult_AlreadyReceiveReward, 1},
        {3, kGetGrowthSupportRewardResult_LowLevel, 1},
        {2, kGetGrowthSupportRewardResult_Success, 2},
    };
    // The steps share one account, so their order matters: gift 2 is refused until gift 1 is
    // taken, and gift 3 stays out of reach at level 6. The two successes make the two mails below.
    for (const auto& step : steps) {
        const auto reply = claim(step.id);
        EXPECT_EQ(reply.result, step.result) << int{step.id};
        EXPECT_EQ(reply.growthSupportIdx, step.taken) << "the last claimed, on refusals too";
    }
    EXPECT_EQ(Current().mail.size(), mail + 2);
    EXPECT_EQ(Ask<S2C_GrowthSupportInfo>(C2S_GrowthSupportInfo{}).growthSupportIdx, 2);
}

TEST_F(BattleFlowTest, TheWorldBossPaysForDamageUpToALimit) {
    Enter();
    EXPECT_EQ(Ask<S2C_WorldBossHeroID>(C2S_WorldBossHeroID{}).bossHeroID, 90001);
    for (const auto& [damage, gold] : {std::pair{1234, 1234}, {70'000, 10'000}, {-5, 0}}) {
        // Start runs while the request is being built, so each round ends a battle of its own.
        // Gold equals damage up to 10,000, and negative damage pays 0.
        EXPECT_EQ(Ask<S2C_BossBattleEnd>(C2S_BossBattleEnd{damage, Start(eBattle_Boss, -1)}).getGold, gold);
    }
}

TEST_F(BattleFlowTest, TheGuildBossKeepsItsWoundsUntilItFallsAndReturnsNextDay) {
    Enter();
    const size_t mail = Current().mail.size();
    const int32_t full = Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{}).bossHP;
    EXPECT_EQ(Ask<S2C_GuildBossBattleAddDamage>(C2S_GuildBossBattleAddDamage{1000, 1002}).bossHP, full - 1000);
    EXPECT_EQ(Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{}).bossHP, full - 1000);

    // The last blow is an ordinary damage report that gets an end packet as its answer. It deals
    // more than the boss has left, and the hit after it must bring no further mail.
    EXPECT_EQ(Ask<S2C_GuildBossBattleEnd>(C2S_GuildBossBattleAddDamage{full, 1002}).result, kGuildBossBattleEnd_Clear);
    Send(Encode(C2S_GuildBossBattleAddDamage{1, 1002}));
    EXPECT_EQ(Current().mail.size(), mail + 2);
    EXPECT_EQ(Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{}).result, kGuildBossBattleStart_Dead);

    now += kSecondsPerDay;
    EXPECT_EQ(Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{}).bossHP, full);
}

TEST_F(BattleFlowTest, AGuildBossThatFallsWithSomeDamageUnreportedIsPaidForOnce) {
    Enter();
    // With 0 unreported the damage packet fells the boss, and the step clear must not pay again.
    // With 7 unreported the boss still has 7 left and the step clear settles the fight. Either way
    // there are two mails and a dead boss.
    for (const int32_t unreported : {0, 7}) {
        const size_t mail = Current().mail.size();
        const int32_t full = Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{}).bossHP;
        Send(Encode(C2S_GuildBossBattleAddDamage{full - unreported, 1002}));
        Ask<S2C_StepClear>(C2S_StepClear{eBattle_GuildBoss});
        EXPECT_EQ(Current().mail.size(), mail + 2) << unreported;
        EXPECT_EQ(Ask<S2C_GuildBossBattleStart>(C2S_GuildBossBattleStart{}).result, kGuildBossBattleStart_Dead);
        now += kSecondsPerDay;
    }
}

}  // namespace
}  // namespace ff::server
