/*
 * Keeps both ends of wearing in step: the item's equipHeroUID and the hero's position that holds
 * the item's uid.
 */
#include "server/game/Items.h"

#include <algorithm>

namespace ff::server {

void TakeOff(Account& account, ItemInfo& item) {
    if (CardInfo* wearer = item.equipHeroUID == kNotWorn ? nullptr : account.FindHero(item.equipHeroUID)) {
        // EquipField gives null past the last position, which ends the loop.
        for (int position = 0; int64_t* field = EquipField(*wearer, position); ++position) {
            if (*field == item.uid) {
                *field = kEmptyPosition;
            }
        }
    }
    item.equipHeroUID = kNotWorn;
}

void Consume(Account& account, int slot) {
    // Comes off first, or a hero would keep the id of a missing item.
    if (ItemInfo* item = account.FindItem(slot)) {
        TakeOff(account, *item);
    }
    std::erase_if(account.items, [slot](const ItemInfo& item) { return item.slot == slot; });
}

}  // namespace ff::server
