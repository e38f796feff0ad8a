// Owned heroes and items are shared: a new list from the server makes new records while screens and battle units
// still hold the old ones.
#pragma once

#include "net/protocol/AccountRecords.h"

#include <array>
#include <memory>

namespace ff {

using CardInfoPtr = std::shared_ptr<CardInfo>;
using ItemInfoPtr = std::shared_ptr<ItemInfo>;

// A hero's equipment ids, indexed by ItemEquipSlot.
inline std::array<int64_t, 5> EquipmentOf(const CardInfo& hero) {
    return {hero._weaponItemUID, hero._armorItemUID, hero._accessoryUID, hero._weapon2ItemUID, hero._armor2ItemUID};
}

}  // namespace ff
