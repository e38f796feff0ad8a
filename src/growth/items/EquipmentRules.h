// What the equipment page and its item rows decide without a scene: the order of the list, which positions take an
// item, and which growth controls an item offers.
#pragma once

#include <optional>
#include <string_view>

#include "core/inventory/OwnedRecords.h"
#include "core/tables/EnchantRules.h"
#include "core/tables/HeroRows.h"

namespace ff {

class Object;

// Items that nobody wears first, then by higher grade, then by higher enchant level. An item without a row goes last.
bool ItemSort(const ItemInfoPtr& left, const ItemInfoPtr& right);

// The message that refuses the position, or none when it takes the item.
std::optional<std::string_view> WrongPositionMessage(ItemType type, int position);

// Each control is shown, hidden, or, without a value, left as it is.
struct ItemControls {
    std::optional<bool> synthesize;
    std::optional<bool> enchant;
    std::optional<bool> awake;
};

// The actions of a row of the item list.
ItemControls RowControls(const ItemData& row, const ItemInfo& item);
// The controls below the details of a worn item. They offer no synthesis.
ItemControls DetailsControls(const ItemData& row, const ItemInfo& item);
// Shows or hides the control as the choice says; without a value it stays as it is.
void ShowIfGiven(Object* control, std::optional<bool> shown);

}  // namespace ff
