/*
 * Checks stages that players own: who holds them, when one may be challenged, and how their gold
 * builds up and is collected. The tests enter as the veteran, who holds stages 4 and 12 from the
 * start, and move the clock by hand to let gold gather.
 */
#include <gmock/gmock.h>

#include "net/protocol/messages/OwnedStage.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

class OwnedStageTest : public RealmTest {
protected:
    // Asks the server anew on each call and so replaces the kept answer. It gives pairs of stage
    // number and uncollected gold.
    std::vector<std::pair<int32_t, int64_t>> Mine() {
        std::vector<std::pair<int32_t, int64_t>> stages;
        for (const DMInfoData& stage : Ask<S2C_MyDMList>(C2S_MyDMList{}).dmLIst) {
            stages.emplace_back(stage.dmIndex, stage.saveGold);
        }
        return stages;
    }
};

TEST_F(OwnedStageTest, OthersHoldStagesFromTheStartAndAChallengeIsAnsweredByItsRules) {
    Enter(StartingAccount::kVeteran);
    const std::vector<DMListInfoData> holders = Ask<S2C_DMListInfo>(C2S_DMListInfo{}).dmListInfoData;
    ASSERT_GE(holders.size(), 14u);
    // Stage numbers start at 1, so stage n stands at index n - 1. An empty name means that nobody
    // holds the stage.
    EXPECT_EQ(holders[0], (DMListInfoData{1, "Vantry"}));
    EXPECT_EQ(holders[3], (DMListInfoData{4, "Veteran"}));
    EXPECT_EQ(holders[6], (DMListInfoData{7, ""}));

    const struct {
        int16_t stage;
        DMStartResult result;
        std::string holder;
    } cases[] = {{1, eDM_Start, "Vantry"}, {7, eDM_NoneUser, ""}, {4, eDM_SameUser, "Veteran"}};
    // Another player's stage may be challenged, while a free one and one's own are refused. The
    // reply names the holder in each case.
    for (const auto& c : cases) {
        const S2C_DMStart reply = Ask<S2C_DMStart>(C2S_DMStart{c.stage});
        EXPECT_EQ(reply.result, c.result) << c.stage;
        EXPECT_EQ(reply.nickname, c.holder) << c.stage;
    }
}

TEST_F(OwnedStageTest, StoredGoldIsCollectedOnceAndAStageGivenUpIsFreeAgain) {
    Enter(StartingAccount::kVeteran);
    const int64_t gold = Current().wallet.gold;
    EXPECT_THAT(Mine(), ElementsAre(std::pair{4, 600}, std::pair{12, 0}));

    const S2C_DMGetGold taken = Ask<S2C_DMGetGold>(C2S_DMGetGold{4});
    EXPECT_EQ(taken.result, kDMGetGoldSuccess);
    EXPECT_EQ(taken.getGold, 600);
    EXPECT_EQ(Current().wallet.gold, gold + 600);
    EXPECT_EQ(Ask<S2C_DMGetGold>(C2S_DMGetGold{4}).result, kDMGetGoldEmpty);
    // Gold gathers at 120 an hour, so two hours bring 240. Stage 4 starts again from nothing after
    // the collection and therefore matches stage 12.
    now += 2 * 3600;
    EXPECT_THAT(Mine(), ElementsAre(std::pair{4, 240}, std::pair{12, 240}));
    // Storage stops at 24 hours' worth, 24 x 120 = 2880, however long the player stays away.
    now += 30 * 24 * 3600;
    EXPECT_THAT(Mine(), ElementsAre(std::pair{4, 2880}, std::pair{12, 2880}));

    EXPECT_EQ(Ask<S2C_DMOut>(C2S_DMOut{12}).missionUID, 12);
    EXPECT_THAT(Mine(), ElementsAre(std::pair{4, 2880}));
    // The stage given up now has no holder, so it cannot be challenged.
    EXPECT_EQ(Ask<S2C_DMStart>(C2S_DMStart{12}).result, eDM_NoneUser);
}

}  // namespace
}  // namespace ff::server
