// How an item's options read, and what an item is worth as the material of an enchant.
#pragma once

#include <string>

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

struct EnchantWorth {
    float ratePercent;
    int points;
};

// For a weapon or an armour.
EnchantWorth MaterialWorth(int targetGrade, int materialGrade);
// An accessory's chance is the same whatever the material.
float AccessoryRatePercent(int targetEnchant);

inline constexpr int kMaxAccessoryEnchant = 8;

}  // namespace ff
