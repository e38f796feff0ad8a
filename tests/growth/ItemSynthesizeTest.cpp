// The item combination page: one material of the chosen item's grade at +5, picked from a windowed list.
#include "growth/items/ItemSynthesizeUI.h"
#include "screens/items/ItemPages.h"
#include "tests/growth/ItemPagesFixture.h"

namespace ff {
namespace {

class ItemSynthesizeTest : public ItemPagesFixture {
protected:
    // Item 0 is the one to combine; items 1 to `materials` go with it, in that order.
    void Enter(int materials) {
        auto& items = CardInven::Instance->_itemList;
        items.clear();
        for (int slot = 0; slot <= materials; ++slot) {
            items.push_back(Item(static_cast<int16_t>(slot), kSword + 2, 5));
        }
        Service<ItemPages>().synthesisChosen.Emit(items.front());
        bar.ChangeState(LobbyPage::kItemSynthesize);
        Step();
    }

    // The slot of the item in the material cell, or -1.
    int Material() {
        const ItemInfoPtr& info = page.Owner().Find("_srcItemSlot")->Get<ItemIconUI>()->Info;
        return info ? info->slot : -1;
    }

    void Choose(int index, bool chosen = true) { RowAt(page, index)->_toggle->SetValue(chosen); }

    ItemSynthesizeUI& page = Open<ItemSynthesizeUI>("ItemSynthesizeUI");
};

TEST_F(ItemSynthesizeTest, TheLastMaterialReplacesOneOutOfSightWhoseRowComesBackOff) {
    Enter(20);
    ASSERT_EQ(page.Candidates().size(), 20u);
    Choose(0);
    EXPECT_EQ(Material(), 1);

    Scroll(page, 20);
    ASSERT_EQ(RowAt(page, 0), nullptr);
    ASSERT_NE(RowAt(page, 19), nullptr);
    Choose(19);
    EXPECT_EQ(Material(), 20);

    Scroll(page, -20);
    EXPECT_FALSE(RowAt(page, 0)->_toggle->Value());
    Scroll(page, 20);
    EXPECT_TRUE(RowAt(page, 19)->_toggle->Value());
    Choose(19, false);
    EXPECT_EQ(Material(), -1);
}

}  // namespace
}  // namespace ff
