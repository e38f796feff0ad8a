// How an item's options read. What an item is worth as the material of an enchant is in EnchantRules.h.
#pragma once

#include <string>

#include "core/tables/EnchantRules.h"
#include "core/tables/Enums.h"
#include "core/tables/HeroRows.h"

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

// An option's name, value and the range of values that its row allows, as "Attack 12~17". All empty for an option
// that the item lacks.
struct ItemOptionTexts {
    std::string name;
    std::string value;
    std::string range;
};
ItemOptionTexts MainOptionTexts(int point, const ItemData& row);
ItemOptionTexts SubOptionTexts(int subPoint, const ItemData& row);

}  // namespace ff
