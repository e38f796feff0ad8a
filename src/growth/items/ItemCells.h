// What the item pages that take several materials ask of their row of cells: which cell holds an item, which one is
// free, and closing the row up once a cell has emptied.
#pragma once

#include "engine/scene/Members.h"
#include "screens/items/ItemIconUI.h"

namespace ff {

using ItemCells = FieldList<ItemIconUI>;

// Null when no cell holds that very record. A null record finds the first empty cell.
ItemIconUI* CellHolding(const ItemCells& cells, const ItemInfoPtr& info);
// Null when every cell is filled.
ItemIconUI* FirstEmptyCell(const ItemCells& cells);
// Moves each item into the empty cells before it, keeping their order, and binds it there with `bind`.
void CloseUpItemCells(const ItemCells& cells, void (ItemIconUI::*bind)(ItemInfoPtr));

}  // namespace ff
