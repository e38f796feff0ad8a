/*
 * Plays the shop through real requests as the veteran, whose starting balances the expected
 * numbers build on. Each test asks for something, then looks at the result code, at the messages
 * that came with it and at the account left behind. Refusals are checked as closely as purchases,
 * since they must take nothing. Limits and packages that depend on the date are tested by moving
 * the fixture's clock forward.
 */
#include <gmock/gmock.h>

#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Shop.h"
#include "tests/server/RealmTest.h"

namespace ff::server {
namespace {

using testing::ElementsAre;

constexpr int32_t kTopazScroll = 101;
constexpr int32_t kTenScrolls = 105;
// The shop refuses this one through the ordinary purchase, whatever the wallet holds.
constexpr int32_t kRubies = 201;
constexpr int32_t kGold = 301;
constexpr int32_t kSoulStones = 401;  // Three a day.
constexpr int32_t kBlessing = 405;    // For mileage.

class ShopFlowTest : public RealmTest {
protected:
    ShopFlowTest() { Enter(StartingAccount::kVeteran); }

    // Hands back the result code alone; the messages sent along with it can still be read through
    // AnswerTypes and Received.
    BuyItemResult Buy(int32_t shopItemID) { return Ask<S2C_BuyItem>(C2S_BuyItem{shopItemID}).BuyItemResult; }
};

TEST_F(ShopFlowTest, EachCurrencyPaysAndTheGoodsArriveAheadOfTheReply) {
    EXPECT_EQ(Buy(kTopazScroll), eBuyItemSuccess);
    // The order matters here, not just the set: what was bought must be announced before 51, which
    // ends all three lists in this test.
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 41, 51));
    EXPECT_EQ(Current().wallet.topaz, 1980);

    EXPECT_EQ(Buy(kTenScrolls), eBuyItemSuccess);
    EXPECT_THAT(AnswerTypes(), ElementsAre(31, 33, 42, 51));
    EXPECT_EQ(Received<S2C_GetCards>().cardTableIDs.size(), 10u) << "as many as the draw's screen has cells";

    EXPECT_EQ(Buy(kGold), eBuyItemSuccess);
    // The ten scrolls cost 900 and the gold 30, both paid in rubies, which leaves 19,070.
    EXPECT_EQ(Current().wallet.ruby, 20'000 - 900 - 30);

    EXPECT_EQ(Buy(kBlessing), eBuyItemSuccess);
    EXPECT_THAT(AnswerTypes(), ElementsAre(309, 51)) << "the new mileage is pushed unasked";
    // The veteran starts with 2500 mileage and the blessing costs 300.
    EXPECT_EQ(Received<S2C_MileageInfo>().mileage, 2200);
}

TEST_F(ShopFlowTest, ADailyLimitHoldsUntilTheNextDay) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Buy(kSoulStones), eBuyItemSuccess);
    }
    EXPECT_EQ(Buy(kSoulStones), eNotBuyAnymore);
    const auto counts = Ask<S2C_ShopItemBuyCount>(C2S_ShopItemBuyCount{}).buyCountList;
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].buyCount, 3);

    // Nothing resets the count by hand. Moving the clock a day on is enough for the list to come
    // back empty and the fourth purchase to pass.
    now += kSecondsPerDay;
    EXPECT_TRUE(Ask<S2C_ShopItemBuyCount>(C2S_ShopItemBuyCount{}).buyCountList.empty());
    EXPECT_EQ(Buy(kSoulStones), eBuyItemSuccess);
}

TEST_F(ShopFlowTest, ShortagesAndRealMoneyBuyNothing) {
    // This replaces the whole wallet, so the topaz goes too. 29 and 299 are each one short of the
    // prices, 30 rubies and 300 mileage.
    Edit([](Request& request) { request.account.wallet = {.ruby = 29, .mileage = 299}; });
    EXPECT_EQ(Buy(kTopazScroll), eShortageTopaz);
    EXPECT_EQ(Buy(kGold), eShortageRuby);
    EXPECT_EQ(Buy(kBlessing), eShortageMileage);
    EXPECT_EQ(Buy(kRubies), eWrongApproachShop);
    EXPECT_EQ(Buy(5001), eWrongApproachShop);
    EXPECT_EQ(Buy(9999), eWrongApproachShop);
    // The balances are read after all six refusals, so a price taken by any of them would show.
    EXPECT_EQ(Current().wallet.ruby, 29);
    EXPECT_EQ(Current().wallet.mileage, 299);
}

TEST_F(ShopFlowTest, TheMileageBoxSendsItsGiftByMail) {
    const size_t mailBefore = Current().mail.size();
    EXPECT_EQ(Ask<S2C_GetMileageBox>(C2S_GetMileageBox{}).result, kGetMileageBoxResult_Success);
    ASSERT_EQ(Current().mail.size(), mailBefore + 1);
    EXPECT_EQ(Current().mail.back().sender, ePresent_MileageBox);
    // The box costs 500 of the 2500 mileage, and 499 below is one too few.
    EXPECT_EQ(Current().wallet.mileage, 2000);
    Edit([](Request& request) { request.account.wallet.mileage = 499; });
    EXPECT_EQ(Ask<S2C_GetMileageBox>(C2S_GetMileageBox{}).result, kGetMileageBoxResult_NotEnoughMileage);
    // This mileage is not the player's balance, which is 499 at this point.
    EXPECT_EQ(Ask<S2C_PurchaseBonusInfo>(C2S_PurchaseBonusInfo{}).mileage, 5000);
}

TEST_F(ShopFlowTest, GrowthRewardsAreTakenInOrderAtTheirLevelIntoTheMail) {
    EXPECT_EQ(Ask<S2C_GrowthPackageInfo>(C2S_GrowthPackageInfo{}).growthInfo, 2);
    const auto take = [this](uint8_t index) {
        return Ask<S2C_GetGrowthPackageReward>(C2S_GetGrowthPackageReward{index});
    };
    // Reward 2 is already taken and 4 has to wait for 3, so 3 is the one that can succeed. Both
    // refusals come before the mail is counted.
    EXPECT_EQ(take(2).result, kGetGrowthPackageRewardResult_AlreadyGet);
    EXPECT_EQ(take(4).result, kGetGrowthPackageRewardResult_PrevLevelRewardGet);
    const size_t mailBefore = Current().mail.size();
    const auto taken = take(3);
    EXPECT_EQ(taken.result, kGetGrowthPackageRewardResult_Success);
    EXPECT_EQ(taken.growthInfo, 3);
    EXPECT_EQ(Current().mail.size(), mailBefore + 1);
    EXPECT_EQ(Current().mail.back().count, 150);

    // With 3 taken, 4 is next in order, so the lowered level is the one reason left to refuse it.
    Edit([](Request& request) { request.account.level = 10; });
    const auto early = take(4);
    EXPECT_EQ(early.result, kGetGrowthPackageRewardResult_LowrLevel);
    EXPECT_EQ(early.growthInfo, 3) << "a refusal still names the last reward taken";
}

TEST_F(ShopFlowTest, OwnedPackagesAreReportedAndOthersAreNot) {
    EXPECT_EQ(Ask<S2C_MonthlyPackageInfo>(C2S_MonthlyPackageInfo{}).monthlyInfo, 1);
    EXPECT_EQ(Ask<S2C_CheckPackageBuy>(C2S_CheckPackageBuy{5002}).result, kCheckPackageBuyResult_AlreadyPurchasedGoods);
    EXPECT_EQ(Ask<S2C_CheckPackageBuy>(C2S_CheckPackageBuy{5020}).result, kCheckPackageBuyResult_Success);
    // Item 101 is on sale in the shop, as the first test shows, but it is not a package and so is
    // not found here.
    EXPECT_EQ(Ask<S2C_CheckPackageBuy>(C2S_CheckPackageBuy{101}).result, kCheckPackageBuyResult_NotFoundShopItem);
    now += 21 * kSecondsPerDay;
    EXPECT_EQ(Ask<S2C_MonthlyPackageInfo>(C2S_MonthlyPackageInfo{}).monthlyInfo, 0) << "the month has run out";
}

}  // namespace
}  // namespace ff::server
