#include "screens/items/ItemListSelectSlot.h"
#include "screens/items/ItemPages.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {
namespace {

// The first of six grades is the ID plus one.
constexpr int kSword = 100;
constexpr int kRing = 700;

ItemInfoPtr MakeItem(int tableID, uint8_t enchant = 0) {
    return std::make_shared<ItemInfo>(ItemInfo{.uid = 9, .tableID = tableID, .subPoint = 7, .enchant = enchant});
}

class ItemCellTest : public LobbyFixture {
protected:
    ItemIconUI& MakeIcon(const char* name) {
        auto& icon = Open<ItemIconUI>("ItemIconUI");
        icon.Owner().SetName(name);
        return icon;
    }

    ItemPages& pages = Service<ItemPages>();
};

TEST_F(ItemCellTest, APositionIsFilledEmptyOrClosed) {
    CardInven::Instance->_itemList = {MakeItem(kSword + 3, 2)};
    ItemIconUI& icon = MakeIcon("Icon");
    const struct {
        int64_t uid;
        bool face;
        bool locked;
    } steps[] = {{-2, false, true}, {9, true, false}, {404, false, false}, {-1, false, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.uid);
        icon.SetInfo(step.uid);
        EXPECT_EQ(icon.Info != nullptr, step.uid == 9);
        EXPECT_EQ(IsShown("_face"), step.face);
        EXPECT_EQ(IsShown("_lockIcon"), step.locked);
        EXPECT_EQ(icon.isLock, step.locked);
    }
    icon.SetInfo(9);
    EXPECT_EQ(TextOf("_face/_label_Enchant"), "+2");
    pages.otherUserItems = {MakeItem(kSword + 1)};
    icon.SetOtherUserInfo(9);
    EXPECT_FALSE(IsShown("_face/_label_Enchant"));
    EXPECT_FALSE(IsShown("_face/_gradeStars2"));
}

TEST_F(ItemCellTest, AMaterialShowsItsChanceAndLendsItsPoints) {
    const struct {
        int target;
        uint8_t enchant;
        int materialGrade;
        const char* rate;
        int points;
    } cases[] = {
        {kSword + 2, 0, 3, "100.0%", 100}, {kSword + 6, 0, 5, "50.0%", 40}, {kSword + 6, 0, 4, "25.0%", 20},
        {kSword + 6, 0, 3, "10.0%", 8},    {kSword + 6, 0, 2, "1.0%", 1},   {kSword + 6, 0, 1, "0.1%", 0},
        {kRing + 6, 3, 1, "50.0%", 0},     {kRing + 1, 6, 6, "20.0%", 0},   {kRing + 1, 9, 6, "0.0%", 0},
    };
    pages._destItemSlot = &MakeIcon("Target");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        pages._destItemSlot->SetInfo(MakeItem(c.target, c.enchant));
        ItemIconUI& material = MakeIcon("Material");
        material.SetEnchantSrcInfo(MakeItem(kSword + c.materialGrade));
        EXPECT_EQ(TextOf("Material/_label_EnchantRate"), c.rate);
        EXPECT_EQ(TextOf("Material/_label_Enchant"), "+0");
        EXPECT_EQ(pages.addEnchantPoint, c.points);
        material.SetEmpty();
        material.SetEmpty();
        EXPECT_EQ(pages.addEnchantPoint, 0);
        material.Owner().Destroy();
    }
}

TEST_F(ItemCellTest, ARowReportsToTheCurrentItemPageAlone) {
    Hear(pages.enchantRowToggled, "enchant");
    Hear(pages.sellRowToggled, "sell");
    Hear(pages.synthesizeRowToggled, "synthesize");
    auto& row = Open<ItemListSelectSlot>("ItemListSelectSlot");
    row.SetInfo(MakeItem(kSword + 3));
    EXPECT_FALSE(IsShown("_mainOption")) << "its point is 0";
    EXPECT_EQ(TextOf("_label_SubOptionPoint"), "7%");

    const std::pair<LobbyPage, std::vector<std::string>> cases[] = {
        {LobbyPage::kItemEnchant, {"enchant"}}, {LobbyPage::kItemSynthesize, {"synthesize"}}, {LobbyPage::kFriend, {}}};
    for (const auto& [page, listeners] : cases) {
        bar.ChangeState(page);
        heard.clear();
        row._toggle->SetValue(!row._toggle->Value());
        row.CheckGrade(3, !row._toggle->Value());
        EXPECT_EQ(heard, listeners);
    }

    bar.ChangeState(LobbyPage::kItemSell);
    heard.clear();
    row.CheckGrade(3, true);
    row.CheckGrade(2, false);
    EXPECT_TRUE(heard.empty());
    row.CheckGrade(3, false);
    EXPECT_FALSE(row._toggle->Value());
    EXPECT_THAT(heard, testing::Contains("sell"));
}

}  // namespace
}  // namespace ff
