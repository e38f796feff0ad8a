/*
 * Decides from an item and its table row alone, touching the scene only in ShowIfGiven. The list
 * order comes from comparing tuples, the allowed positions from a small table, and the growth
 * controls from type, grade and enchant level. The controls come back as optional values, so a
 * caller can leave one of them as it stands.
 */
#include "growth/items/EquipmentRules.h"

#include <tuple>

#include "core/data/Table.h"
#include "engine/scene/Object.h"
#include "net/protocol/AccountRecords.h"
#include "screens/items/ItemRules.h"

namespace ff {
namespace {

constexpr int kTopGrade = CardInfoEnum::eMaxGrade;

// A kind with a single position, such as the accessory, repeats it as first and second, so one
// comparison serves every kind.
constexpr struct {
    ItemType type;
    int first, second;
    std::string_view message;
} kPositionsByKind[] = {
    {ItemType::eIT_Weapon, eItemEquipSlot_Weapon, eItemEquipSlot_Weapon2, "Select_WeaponSlot"},
    {ItemType::eIT_Armor, eItemEquipSlot_Armor, eItemEquipSlot_Armor2, "Select_ArmorSlot"},
    {ItemType::eIT_Accessory, eItemEquipSlot_Accessory, eItemEquipSlot_Accessory, "Select_AccessorySlot"},
    {ItemType::eIT_Rune, eItemEquipSlot_Rune, eItemEquipSlot_Rune, "Select_RuneSlot"},
};

// Smaller comes first.
auto SortKey(const ItemInfoPtr& item) {
    const RowPtr<ItemData> row = item ? Table<ItemData>::GetProperty(item->tableID) : nullptr;
    if (!row) {
        return std::tuple(true, false, 0, 0);
    }
    // Grade and level are negated to bring higher ones first: an unworn grade 4 item at +2 gives
    // (false, false, -4, -2) and goes before one at +1, whose key ends in -1.
    return std::tuple(false, item->equipHeroUID != -1, -row->Grade, -static_cast<int>(item->enchant));
}

}  // namespace

bool ItemSort(const ItemInfoPtr& left, const ItemInfoPtr& right) {
    return SortKey(left) < SortKey(right);
}

std::optional<std::string_view> WrongPositionMessage(ItemType type, int position) {
    for (const auto& kind : kPositionsByKind) {
        if (kind.type == type) {
            if (position == kind.first || position == kind.second) {
                return std::nullopt;
            }
            return kind.message;
        }
    }
    // A type outside the table is not refused any position.
    return std::nullopt;
}

ItemControls RowControls(const ItemData& row, const ItemInfo& item) {
    if (row.Type == ItemType::eIT_Accessory) {
        return {false, true, false};
    }
    if (!HasMainOption(row.Type)) {
        // No control has a value here, so ShowIfGiven leaves all three as they are.
        return {};
    }
    if (item.enchant < CardInfoEnum::eMaxEnchant) {
        return {false, true, false};
    }
    const bool top = row.Grade == kTopGrade;
    // At full enchant level exactly one way on remains: synthesis below the top grade, awakening
    // at it.
    return {!top, false, top};
}

ItemControls DetailsControls(const ItemData& row, const ItemInfo& item) {
    if (row.Grade != kTopGrade) {
        return {std::nullopt, true, false};
    }
    if (HasMainOption(row.Type)) {
        // At the top grade, enchanting and awakening exclude each other, and the level decides
        // which is offered.
        const bool full = item.enchant >= CardInfoEnum::eMaxEnchant;
        return {std::nullopt, !full, full};
    }
    if (row.Type == ItemType::eIT_Accessory) {
        return {std::nullopt, item.enchant < kMaxAccessoryEnchant, false};
    }
    return {};
}

void ShowIfGiven(Object* control, std::optional<bool> shown) {
    if (shown) {
        control->SetActive(*shown);
    }
}

}  // namespace ff
