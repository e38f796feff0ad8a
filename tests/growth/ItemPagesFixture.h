// The lobby with the item pages that list the bag through a window of rows (ItemListSelectSlot).
#pragma once

#include <cstdlib>

#include "engine/text/Format.h"
#include "screens/items/ItemListSelectSlot.h"
#include "tests/lobby/LobbyFixture.h"

namespace ff {

// Table ids are 100 x kind + grade: swords are kind 1, rings 7.
constexpr int kSword = 100;
constexpr int kRing = 700;

class ItemPagesFixture : public LobbyFixture {
protected:
    static ItemInfoPtr Item(int16_t slot, int32_t tableID, uint8_t enchant) {
        return std::make_shared<ItemInfo>(
            ItemInfo{.uid = 100 + slot, .tableID = tableID, .slot = slot, .enchant = enchant, .equipHeroUID = -1});
    }

    // The row of the page's window that shows its candidate at that index; null when it is out of sight.
    static ItemListSelectSlot* RowAt(Component& page, int index) {
        Object* row = page.Owner().Find(Format("ItemListSelectSlot_{0}", index));
        return row ? row->Get<ItemListSelectSlot>() : nullptr;
    }

    // Down the list by so many rows, or up for a negative count, one at a time as a drag does: the camera goes past
    // the window's threshold and the window follows it.
    void Scroll(Component& page, int rows) {
        DragCamera& camera = *page.Owner().GetInChildren<RecycledHeroList>()->GetCamera();
        for (int row = 0; row < std::abs(rows); ++row) {
            camera.SetLocalPosition({5323, rows > 0 ? -450.0f : -150.0f, 0});
            Step();
        }
    }
};

}  // namespace ff
