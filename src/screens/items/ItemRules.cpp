#include "screens/items/ItemRules.h"

#include <algorithm>

#include "core/text/Texts.h"

namespace ff {
namespace {

// By how many grades the material lies below the target.
constexpr EnchantWorth kWorthByGap[] = {{100.0f, 100}, {50.0f, 40}, {25.0f, 20}, {10.0f, 8}, {1.0f, 1}, {0.1f, 0}};
constexpr float kAccessoryRateByEnchant[kMaxAccessoryEnchant + 1] = {50, 50, 50, 50, 40, 30, 20, 10, 0};

}  // namespace

std::string MainOptionName(ItemType type) {
    if (!HasMainOption(type)) {
        return "";
    }
    return GameText(type == ItemType::eIT_Weapon ? "AttackPoint" : "DefencePoint");
}

std::string SubOptionValue(ItemSubType kind, int value, std::string_view plainPattern) {
    switch (kind) {
        using enum ItemSubType;
        case eIST_Judgment:
        case eIST_Dodge:
        case eIST_Critical:
        case eIST_IgnoreDefence:
        case eIST_HPSteal:
            return Format("{0}%", value);
        case eIST_Vitality:
        case eIST_AttackSpeed:
        case eIST_AttackPoint:
        case eIST_DefencePoint:
            return FormatNumber(value, plainPattern);
        default:
            return "";
    }
}

EnchantWorth MaterialWorth(int targetGrade, int materialGrade) {
    return kWorthByGap[std::clamp<int>(targetGrade - materialGrade, 0, std::ssize(kWorthByGap) - 1)];
}

float AccessoryRatePercent(int targetEnchant) {
    return kAccessoryRateByEnchant[std::clamp(targetEnchant, 0, kMaxAccessoryEnchant)];
}

}  // namespace ff
