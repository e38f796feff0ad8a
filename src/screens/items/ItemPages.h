// What the item icons and rows share with the pages that use them, as Service<ItemPages>().
#pragma once

#include <vector>

#include "core/inventory/OwnedRecords.h"
#include "engine/base/Signal.h"
#include "engine/scene/Services.h"

namespace ff {

class ItemIconUI;
class ItemListSelectSlot;

struct ItemPages {
    // A row's toggle has changed while that page is current: the page's OnToggleItemListSlot.
    Signal<ItemListSelectSlot&> enchantRowToggled;
    Signal<ItemListSelectSlot&> sellRowToggled;
    Signal<ItemListSelectSlot&> synthesizeRowToggled;

    // The enchant page enters the icon of its target. Material icons keep the total of their points.
    Handle<ItemIconUI> _destItemSlot;
    int addEnchantPoint = 0;
    Signal<> enchantPointChanged;

    // An item row has been pressed for an item operation: the page that performs it takes the item from here.
    Signal<ItemInfoPtr> synthesisChosen;
    Signal<ItemInfoPtr> awakeningChosen;

    // The items of the player whose lobby is being visited.
    std::vector<ItemInfoPtr> otherUserItems;
};

}  // namespace ff
