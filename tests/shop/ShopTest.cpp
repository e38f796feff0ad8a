/*
 * Checks the shop's rules first as plain functions on hand-made rows, then the shop page in the
 * lobby. OpenShop enters the page and answers its questions; after that a test picks a tab, reads
 * the cells or clicks one, and looks at the message box or the sent messages. Cells are reused
 * between tabs, so what a cell index holds depends on the tab picked last.
 */
#include <nlohmann/json.hpp>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "engine/base/Files.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/messages/Shop.h"
#include "shop/store/ShopRules.h"
#include "shop/store/ShopUI.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

using testing::HasSubstr;

// In the fourth tab this row stands in the first cell and the next one, 405, in the fifth.
constexpr int kSoulStones = 401;
constexpr int kBlessing = 405;

// All other fields keep their defaults; the limit test relies on that for a row without a limit.
ShopItemData MakeRow(ShopItemPayType payType, int32_t price) {
    ShopItemData row;
    row.PayType = payType;
    row.Price = price;
    return row;
}

// Columns are 305 apart and the two rows 265. Index 3 is column 1, row 1: 145 + 305 = 450 and -124
// - 265 = -389.
TEST(ShopRulesTest, CellsFillColumnsOfTwoTopFirst) {
    const struct {
        int index;
        Vec3 position;
    } cases[] = {
        {0, {145, -124, 0}}, {1, {145, -389, 0}}, {2, {450, -124, 0}}, {3, {450, -389, 0}}, {4, {755, -124, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShopCellPosition(c.index), c.position) << c.index;
    }
}

TEST(ShopRulesTest, PricesReadInWonOrInDollars) {
    ShopItemData row = MakeRow(ShopItemPayType::ePayType_Cash, 33000);
    row.Dollar = "29.99";
    // The dollar text is taken from the row as it is, with a sign before it, while won is the
    // price with its thousands separated.
    EXPECT_EQ(ShopPriceText(row, Language::kEnglish, false), "$29.99");
    EXPECT_EQ(ShopPriceText(row, Language::kIndonesian, false), "$29.99");
    EXPECT_EQ(ShopPriceText(row, Language::kKorean, false), "33,000");
    // The last argument asks for won whatever the language.
    EXPECT_EQ(ShopPriceText(row, Language::kEnglish, true), "33,000");
}

TEST(ShopRulesTest, ABalanceEqualToThePriceCoversIt) {
    const Balances balances{.ruby = 100, .topaz = 20, .mileage = 3'000'000'000};
    EXPECT_TRUE(CoversPrice(MakeRow(ShopItemPayType::ePayType_Ruby, 100), balances));
    EXPECT_FALSE(CoversPrice(MakeRow(ShopItemPayType::ePayType_Ruby, 101), balances));
    EXPECT_TRUE(CoversPrice(MakeRow(ShopItemPayType::ePayType_Topaz, 20), balances));
    EXPECT_FALSE(CoversPrice(MakeRow(ShopItemPayType::ePayType_Topaz, 21), balances));
    // Cut to a signed 32-bit number, 3,000,000,000 would turn negative and cover nothing.
    EXPECT_TRUE(CoversPrice(MakeRow(ShopItemPayType::ePayType_Mileage, 2'000'000'000), balances))
        << "all 64 bits of the mileage count";
    // Cash is not a balance, so even a price of 0 is not covered.
    EXPECT_FALSE(CoversPrice(MakeRow(ShopItemPayType::ePayType_Cash, 0), balances));
    EXPECT_FALSE(CoversPrice(MakeRow(ShopItemPayType::ePayType_None, 0), balances));
}

TEST(ShopRulesTest, LimitsCountForAllButPackages) {
    ShopItemData row = MakeRow(ShopItemPayType::ePayType_Ruby, 10);
    row.Limit = 3;
    EXPECT_FALSE(IsAtPurchaseLimit(row, 2));
    // The limit is reached when the count equals it: with 3 allowed, 2 bought leaves one more and
    // 3 leaves none.
    EXPECT_TRUE(IsAtPurchaseLimit(row, 3));
    row.ItemType = ShopItemType::kShop_Package;
    EXPECT_FALSE(IsAtPurchaseLimit(row, 3));
    // A fresh row, which drops both the limit and the package type set above.
    row = MakeRow(ShopItemPayType::ePayType_Ruby, 10);
    EXPECT_FALSE(IsAtPurchaseLimit(row, 50)) << "no limit";

    EXPECT_EQ(PurchaseLimitKey(1), "Label_PurchaseLimitDay");
    EXPECT_EQ(PurchaseLimitKey(2), "Label_PurchaseLimit");
    EXPECT_EQ(PurchaseLimitKey(3), "Label_PurchaseLimit");
    EXPECT_EQ(PurchaseLimitKey(0), std::nullopt);
    EXPECT_EQ(PurchaseLimitKey(4), std::nullopt);
}

class ShopTest : public LobbyFixture {
protected:
    // Give the counts and the mileage that the server is to report. The weekday is always 3, and
    // the record of sent messages is emptied last, so later checks see only what the test itself
    // causes.
    void OpenShop(std::vector<ShopBuyCountInfo> counts = {}, int64_t mileage = 0) {
        bar.ChangeState(LobbyPage::kShop);
        Step();
        Reply(S2C_ServerwDay{3});
        Reply(S2C_MileageInfo{mileage});
        Reply(S2C_ShopItemBuyCount{std::move(counts)});
        ForgetSent();
    }

    void SelectTab(size_t index) {
        // Tab objects are numbered from 1 but the index from 0, so SelectTab(3) switches on
        // _tabButtons4.
        shop.Owner().Find("_tabButtons" + std::to_string(index + 1))->Get<Toggle>()->SetValue(true);
    }

    // An index past the cells made so far throws instead of reading beyond the list.
    ShopSlot& Cell(size_t index) const { return *shop.Slots().at(index); }

    size_t ShownCells() const {
        // Cells that a tab does not need stay in the list switched off, so the list's size alone
        // does not tell how many show.
        return std::ranges::count_if(shop.Slots(), [](const auto& slot) { return slot->Owner().IsActiveSelf(); });
    }

    ShopUI& shop = Open<ShopUI>("ShopUI");
};

TEST_F(ShopTest, TabsListTheirGroupAndKeepTheCellsThatAreNotNeeded) {
    OpenShop();
    EXPECT_EQ(ShownCells(), 5u) << "the first tab lists its group at the first opening";
    EXPECT_EQ(Cell(4).Owner().LocalPosition(), Vec3(755, -124, 0));
    EXPECT_EQ(Cell(0).Info()->ID, 101);

    SelectTab(1);
    // Still five cells for three rows: two are hidden, not removed. The fourth tab then needs a
    // sixth, and only that one is added.
    EXPECT_EQ(shop.Slots().size(), 5u);
    EXPECT_EQ(ShownCells(), 3u);
    EXPECT_EQ(Cell(0).Owner().Find("Label_Price")->Get<Label>()->Text(), "$0.99");

    SelectTab(3);
    ASSERT_EQ(shop.Slots().size(), 6u);
    EXPECT_EQ(Cell(5).Owner().LocalPosition(), Vec3(755, -389, 0));
    EXPECT_EQ(Cell(0).Info()->ID, kSoulStones);
}

// There is a picture for each day from Sunday (0) to Saturday (6); any other number would name one that is not there.
TEST_F(ShopTest, TheWeekdaysPictureFollowsTheServerAndADayOutsideTheWeekChangesNothing) {
    OpenShop();
    const auto picture = [this] { return shop.Owner().Find("Sprite_RandomHeroRateUp")->Get<Sprite>()->SpriteName(); };
    EXPECT_EQ(picture(), "Probability_eng03");
    // The last valid day is 6, so the four numbers after it must each leave its picture in place.
    for (const int32_t day : {0, 6, 7, -1, std::numeric_limits<int32_t>::min(), 1076}) {
        Push(S2C_ServerwDay{day});
    }
    EXPECT_EQ(picture(), "Probability_eng06");
}

TEST_F(ShopTest, AMileageBalancePastThirtyTwoBitsStillBuys) {
    OpenShop({}, 3'000'000'000);
    EXPECT_EQ(shop.Owner().Find("Label_MileagePoint")->Get<Label>()->Text(), "3,000,000,000");
    SelectTab(3);
    ShopSlot& blessing = Cell(4);
    ASSERT_EQ(blessing.Info()->ID, kBlessing);
    blessing.OnSlotClick();
    EXPECT_THAT(BoxText(), HasSubstr("Buy"));
    // Buys directly on the cell, after the click has only put up the question.
    blessing.BuyItem();
    EXPECT_EQ(LastSent<C2S_BuyItem>().itemID, kBlessing);
}

TEST_F(ShopTest, ARowAtItsDailyLimitStillAsksAndThenSaysSo) {
    // Enough rubies, so that the daily limit and not the balance is what stops the purchase.
    user._ruby = 1000;
    OpenShop({{kSoulStones, 3}});
    SelectTab(3);
    EXPECT_EQ(Cell(0).Owner().Find("Label_BuyCount")->Get<Label>()->Text(), "3/3");
    Cell(0).OnSlotClick();
    EXPECT_THAT(BoxText(), HasSubstr("Buy"));
    // The limit is met here and not at the click, which still asks as usual. Nothing goes to the
    // server.
    Cell(0).BuyItem();
    EXPECT_THAT(BoxText(), HasSubstr("for today"));
    EXPECT_TRUE(Sent<C2S_BuyItem>().empty());
}

TEST_F(ShopTest, SomeRefusalsPassInSilence) {
    OpenShop();
    // These come before the refusal that does speak, since a box left open by it would hide
    // whether they are silent.
    for (const BuyItemResult silent : {eWrongApproachShop, eAlreadyBuyPackage, eNotBuyAnymore, eShortageMileage}) {
        Push(S2C_BuyItem{silent, kSoulStones});
        EXPECT_EQ(BoxText(), "") << silent;
    }
    Push(S2C_BuyItem{eShortageRuby, kSoulStones});
    EXPECT_THAT(BoxText(), HasSubstr("rubies"));
}

// The banner's band is as wide as its text, and its close button stays beside it rather than at the far end.
TEST_F(ShopTest, TheBannersCloseButtonSitsAtTheEndOfItsText) {
    auto document = nlohmann::json::parse(*ReadFile(ContentFolder() / "cdn/CDN/Real/AndroidConfig.json"));
    LoadCDNConfigJSON& loader = Object::Create("Configuration").Add<LoadCDNConfigJSON>();
    UserInfo::Instance->_buyEvent = false;
    // One short and one long text, so a close button at a fixed place could not pass for both.
    for (const char* text : {"Sale!", "Every purchase earns mileage, today and all week long!"}) {
        SCOPED_TRACE(text);
        document["notice"][0]["buyEventText"] = text;
        loader.ProcessCDNConfig(document.dump());
        OpenShop();
        const Box2 band = shop.Owner().Find("_buyEventBG")->Get<Sprite>()->ScreenRect();
        const Box2 close = shop.Owner().Find("_buyEventClose")->Get<Sprite>()->ScreenRect();
        EXPECT_GE(close.min.x, band.max.x);
        // The button starts at the band's right edge or at most 10 units beyond it.
        EXPECT_LE(close.min.x, band.max.x + 10.0f);
        // Leaves the shop so that the next round's OpenShop enters it anew with the new text.
        bar.ChangeState(LobbyPage::kLobby);
        Step();
    }
}

TEST_F(ShopTest, TheSpecialEditionIsOnSaleOnlyOnceTheLobbyKnowsThatItRuns) {
    const auto& rows = Table<ShopItemData>::TableList();
    const auto ids = [&](int32_t endSeconds) {
        std::vector<int> listed;
        for (const auto& row : ShopRowsOfGroup(rows, 5, endSeconds)) {
            listed.push_back(row->ID);
        }
        return listed;
    };
    // An end of -1 leaves only two rows on sale, while 0 already counts as known and adds eleven.
    // The first special edition then stands third, right after those two.
    EXPECT_EQ(ids(-1).size(), 2u);
    EXPECT_EQ(ids(0).size(), 13u);
    EXPECT_EQ(ids(0)[2], kFirstSpecialEditionID);
}

}  // namespace
}  // namespace ff
