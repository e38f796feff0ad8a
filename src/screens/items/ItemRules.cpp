/*
 * Turns an item's option numbers and its table row into the name, value and range texts that a
 * screen shows. The item's type decides about the main option and its sub type about the other,
 * and an option the row lacks comes back as an empty struct.
 */
#include "screens/items/ItemRules.h"

#include <algorithm>

#include "core/text/Texts.h"
#include "core/util/CardLook.h"
#include "engine/text/Format.h"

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
        // eIST_None and the kinds not listed above read as nothing.
        default:
            return "";
    }
}

ItemOptionTexts MainOptionTexts(int point, const ItemData& row) {
    if (!HasMainOption(row.Type)) {
        return {};
    }
    const std::string name = MainOptionName(row.Type);
    return {name, FormatNumber(point), Format("{0} {1}~{2}", name, row.PointStart, row.PointEnd)};
}

ItemOptionTexts SubOptionTexts(int subPoint, const ItemData& row) {
    if (row.SubType == ItemSubType::eIST_None) {
        return {};
    }
    const std::string name = StringUtil::GetItemSubTypeString(row.SubType);
    // Value and range ends take the same form: a critical of 12 between 5 and 20 reads 12%, with
    // 5%~20% after the name.
    const auto text = [&row](int value) { return SubOptionValue(row.SubType, value); };
    return {name, text(subPoint), Format("{0} {1}~{2}", name, text(row.SubPointStart), text(row.SubPointEnd))};
}

}  // namespace ff
