#include <gmock/gmock.h>

#include "growth/items/ItemInvenUI.h"
#include "net/protocol/messages/Item.h"
#include "tests/growth/ItemPagesFixture.h"

namespace ff {
namespace {

using testing::HasSubstr;

using ItemBagTest = ItemPagesFixture;

// A place costs 250 gold for each place the bag has, and 10,250 more. The request is the last case's, since one
// waits for its answer.
TEST_F(ItemBagTest, OneMorePlaceIsOfferedOnlyWithRoomAndGold) {
    const struct {
        int16_t capacity;
        int64_t gold;
        const char* text;
        size_t requests;
    } cases[] = {
        {300, 1'000'000, "as many items as it ever can", 0},
        {20, 15'249, "to 21 places costs [ffd95e]15,250 gold[-], and you do not have enough", 0},
        {299, 85'000, "Expand your bag to 300 places for [ffd95e]85,000 gold[-]?", 1},
    };
    Open<ItemInvenUI>("ItemInvenUI");
    Visit({LobbyPage::kItemInven});
    Step();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        CardInven::Instance->_itemInvenSize = c.capacity;
        user._gold = c.gold;
        Tap("Button_Extend");
        EXPECT_THAT(BoxText(), HasSubstr(c.text));
        TapOk();
        EXPECT_EQ(Sent<C2S_ItemInvenExtend>().size(), c.requests);
    }
}

}  // namespace
}  // namespace ff
