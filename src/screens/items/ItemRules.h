// How an item's options read. What an item is worth as the material of an enchant is in EnchantRules.h.
#pragma once

#include <string>

#include "core/tables/EnchantRules.h"
#include "core/tables/Enums.h"

namespace ff {

// Weapons and armour have a main option beside their sub option; other kinds have none.
constexpr bool HasMainOption(ItemType type) {
    return type == ItemType::eIT_Weapon || type == ItemType::eIT_Armor;
}

// Empty for a kind without one.
std::string MainOptionName(ItemType type);
// "12%" or "12", as the kind is counted; a plain amount follows the number picture when one is given. Empty for no
// kind.
std::string SubOptionValue(ItemSubType kind, int value, std::string_view plainPattern = {});

}  // namespace ff
