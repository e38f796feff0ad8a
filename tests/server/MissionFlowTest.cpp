/*
 * Checks that winning stages moves the daily and continuing missions on, and that a reached goal
 * can be claimed once. WinStage plays a battle through the real requests, while Edit writes counts
 * straight into the account to spare the wins leading up to a goal. Rewards go to the mailbox, so
 * a claim is judged by the number of mails as well as by its result.
 */
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Mission.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::IsSupersetOf;

constexpr int16_t kStageWins = 1;         // Daily: five stages won.
constexpr int16_t kFirstTrailLink = 101;  // Continuing: ten stages won, then 30.

class MissionFlowTest : public RealmTest {
protected:
    MissionFlowTest() { Enter(); }

    // The key from the start names the battle, and both clears must carry it. The stage ends with
    // the second one, so the kept answer afterwards holds the mission counts and the outcome.
    void WinStage() {
        const int64_t key = Ask<S2C_BattleStart>(C2S_BattleStart{eBattle_Mission, 1}).key;
        Send(Encode(C2S_StepClear{eBattle_Mission, key, 1, {0}}));
        Send(Encode(C2S_StepClear{eBattle_Mission, key, 1, {0}}));
    }

    // Points into the given list, so the list must be a variable that outlives the result. A uid
    // that is not in the list gives null.
    static const MissionData* Find(const std::vector<MissionData>& list, int16_t uid) {
        const auto found = std::ranges::find(list, uid, &MissionData::uid);
        return found == list.end() ? nullptr : &*found;
    }
};

TEST_F(MissionFlowTest, AWonStageCountsAndTellsOfEachGoalReached) {
    // Four wins are entered beforehand, so the next one reaches the goal of five. The energy is
    // there to pay for the battles.
    Edit([](Request& request) {
        request.account.progress.dailyMissions = {{.uid = kStageWins, .curCount = 4}};
        request.account.energy.pp.count = 50;
    });
    WinStage();
    EXPECT_THAT(AnswerTypes(), IsSupersetOf({169, 171, 172}));
    EXPECT_EQ(Received<S2C_DailyMissionCount>().curCount, 5);
    EXPECT_EQ(Received<S2C_ClearDailyMission>().uid, kStageWins);
    EXPECT_EQ(AnswerTypes().back(), static_cast<int>(S2C_MissionEnd::kType)) << "the counts come before the outcome";

    // The second win finds the daily goal reached but still counts for the continuing missions,
    // which is why those stand at 2 below.
    WinStage();
    EXPECT_THAT(AnswerTypes(), testing::Not(testing::Contains(171))) << "a reached daily goal counts no further";

    const auto normal = Ask<S2C_NormalMissionList>(C2S_NormalMissionList{}).normalMissionDataList;
    EXPECT_EQ(normal.size(), 24u) << "the whole list, begun or not";
    EXPECT_EQ(Find(normal, kFirstTrailLink)->curCount, 2);
    EXPECT_EQ(Find(normal, kFirstTrailLink + 1)->curCount, 2) << "the later links count the same wins";
}

TEST_F(MissionFlowTest, AClaimPaysOnceIntoTheMailbox) {
    const auto claim = [this](int16_t uid) { return Ask<S2C_DailyMissionGetReward>(C2S_DailyMissionGetReward{uid}); };
    // A mission that exists but is not finished and a uid that no mission has get different
    // refusals.
    EXPECT_EQ(claim(kStageWins).result, kDailyMissionGetRewardNotClear);
    EXPECT_EQ(claim(999).result, kDailyMissionGetRewardInvalidError);

    Edit([](Request& request) {
        request.account.progress.dailyMissions = {{.uid = kStageWins, .curCount = 5, .isClear = true}};
    });
    // Counted before the claim, because the mailbox need not be empty.
    const size_t mail = Current().mail.size();
    const auto paid = claim(kStageWins);
    EXPECT_EQ(paid.result, kDailyMissionGetRewardSuccess);
    EXPECT_EQ(paid.uid, kStageWins);
    ASSERT_EQ(Current().mail.size(), mail + 1);
    EXPECT_EQ(Current().mail.back().sender, ePresent_QuestReward);
    EXPECT_EQ(claim(kStageWins).result, kDailyMissionGetRewardAlready);
    EXPECT_EQ(Current().mail.size(), mail + 1);

    // A continuing link is claimed the same way, and a new day leaves it claimed.
    Edit([](Request& request) {
        request.account.progress.normalMissions = {{.uid = kFirstTrailLink, .curCount = 10, .isClear = true}};
    });
    EXPECT_EQ(Ask<S2C_NormalMissionGetReward>(C2S_NormalMissionGetReward{kFirstTrailLink}).result,
              kNormalMissionGetRewardSuccess);
    // A full day is certain to pass the daily reset, whatever the time of day at the start.
    now += kSecondsPerDay;
    const auto daily = Ask<S2C_DailyMissionList>(C2S_DailyMissionList{}).dailyMissionDataList;
    EXPECT_FALSE(Find(daily, kStageWins)->getItem) << "daily missions start again";
    const auto normal = Ask<S2C_NormalMissionList>(C2S_NormalMissionList{}).normalMissionDataList;
    EXPECT_TRUE(Find(normal, kFirstTrailLink)->getItem);
}

}  // namespace
}  // namespace ff::server
