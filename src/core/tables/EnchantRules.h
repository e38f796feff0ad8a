// What an enchant, a synthesis, an item's magic and its craft cost, and how likely an enchant is, for the client's
// estimates and the server's rolls alike. Heroes and items use the same enchant rates and the same price.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "core/tables/Enums.h"

namespace ff {

struct EnchantWorth {
    float ratePercent;
    int points;
};

// The names of the global constants that price an item's magic, by its grade, and a craft, which only the top grade
// has. Empty for a grade that has no price.
constexpr std::string_view MagicPriceName(int grade) {
    constexpr std::string_view kNames[] = {"ItemMagic_Grade_3_Ruby", "ItemMagic_Grade_4_Ruby", "ItemMagic_Grade_5_Ruby",
                                           "ItemMagic_Grade_6_Ruby"};
    return grade >= 3 && grade <= 6 ? kNames[grade - 3] : std::string_view{};
}
constexpr std::string_view CraftPriceName(int grade) {
    return grade == 6 ? "ItemMagic_Craft_Ruby" : std::string_view{};
}

// The gold of a synthesis of two +5 items of that grade; -1 for a grade that has none.
constexpr int SynthesisGold(int grade) {
    constexpr int kGoldByGrade[] = {1000, 3000, 10000, 20000, 50000};
    return grade >= 1 && grade <= 5 ? kGoldByGrade[grade - 1] : -1;
}

// A hero's highest level too.
inline constexpr int kMaxWeaponEnchant = 5;
inline constexpr int kMaxAccessoryEnchant = 8;
// Points that complete a level of a weapon or an armour.
inline constexpr int kFullEnchantPoints = 100;

// +5 for weapons and armour, +8 for accessories; 0 for kinds that are not enchanted.
constexpr int MaxItemEnchant(ItemType type) {
    if (type == ItemType::eIT_Weapon || type == ItemType::eIT_Armor) {
        return kMaxWeaponEnchant;
    }
    return type == ItemType::eIT_Accessory ? kMaxAccessoryEnchant : 0;
}

// A material of a weapon or an armour, by how many grades it lies below the target.
constexpr EnchantWorth MaterialWorth(int targetGrade, int materialGrade) {
    constexpr EnchantWorth kWorthByGap[] = {{100.0f, 100}, {50.0f, 40}, {25.0f, 20}, {10.0f, 8}, {1.0f, 1}, {0.1f, 0}};
    const int last = static_cast<int>(std::size(kWorthByGap)) - 1;
    return kWorthByGap[std::clamp(targetGrade - materialGrade, 0, last)];
}

// An accessory's chance is the same whatever the material.
constexpr float AccessoryRatePercent(int targetEnchant) {
    constexpr float kRateByEnchant[kMaxAccessoryEnchant + 1] = {50, 50, 50, 50, 40, 30, 20, 10, 0};
    return kRateByEnchant[std::clamp(targetEnchant, 0, kMaxAccessoryEnchant)];
}

// The gold of one try on a target of that grade and enchant level, in single precision and truncated.
inline int EnchantGold(int grade, int enchant) {
    const float base = static_cast<float>(grade) * 250.0f;
    const float factor = static_cast<float>(grade) * 0.5f + static_cast<float>(enchant + 1);
    return static_cast<int>(base * factor);
}

// The most that `tries` tries in a row may cost: each at the level that the one before it would reach, never above
// the top level.
inline int64_t EnchantGoldEstimate(int grade, int enchant, int tries, int maxEnchant = kMaxWeaponEnchant) {
    int64_t total = 0;
    for (int index = 0; index < tries; ++index) {
        total += EnchantGold(grade, std::min(enchant + index, maxEnchant));
    }
    return total;
}

}  // namespace ff
