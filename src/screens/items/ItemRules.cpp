#include "screens/items/ItemRules.h"

#include <algorithm>

#include "core/text/Texts.h"

namespace ff {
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

}  // namespace ff
