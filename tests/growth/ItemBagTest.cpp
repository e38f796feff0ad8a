/*
 * Buys the last place of the item bag through the real button and message boxes, first one gold
 * short, then with the exact price, and checks that a full-sized bag sends no further request.
 */
#include "growth/items/ItemInvenUI.h"
#include "net/protocol/messages/Item.h"
#include "tests/growth/ItemPagesFixture.h"

namespace ff {
namespace {

using ItemBagTest = ItemPagesFixture;

// A place costs 250 gold for each place the bag has, and 10,250 more: the 300th costs 85,000.
TEST_F(ItemBagTest, TheLastPlaceIsSoldForItsPriceAndThenNoMore) {
    Open<ItemInvenUI>("ItemInvenUI");
    Visit({LobbyPage::kItemInven});
    Step();
    // The price comes from the present size: 250 x 299 is 74,750, and 10,250 more makes 85,000.
    CardInven::Instance->_itemInvenSize = 299;

    user._gold = 84'999;
    Tap("Button_Extend");
    EXPECT_EQ(BoxText(), "Expanding your bag to 300 places costs [ffd95e]85,000 gold[-], and you do not have enough.");
    TapOk();
    EXPECT_TRUE(Sent<C2S_ItemInvenExtend>().empty());

    user._gold = 85'000;
    Tap("Button_Extend");
    EXPECT_EQ(BoxText(), "Expand your bag to 300 places for [ffd95e]85,000 gold[-]?");
    TapOk();
    EXPECT_EQ(Sent<C2S_ItemInvenExtend>().size(), 1);
    Reply(S2C_ItemInvenExtend{eItemInvenExtend_Success, 300});
    TapOk();

    // The size of 300 in the reply has to be in force by now.
    Tap("Button_Extend");
    EXPECT_EQ(BoxText(), "Your bag already holds as many items as it ever can.");
    TapOk();
    EXPECT_EQ(Sent<C2S_ItemInvenExtend>().size(), 1);
}

}  // namespace
}  // namespace ff
