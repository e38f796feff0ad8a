/*
 * Searches a row of cells by the record each one holds, and closes its gaps by telling
 * CloseUpCells what counts as empty and how to move an item.
 */
#include "growth/items/ItemCells.h"

#include <algorithm>

#include "growth/CloseUpCells.h"

namespace ff {

ItemIconUI* CellHolding(const ItemCells& cells, const ItemInfoPtr& info) {
    const auto cell =
        std::ranges::find_if(cells, [&info](const Handle<ItemIconUI>& cell) { return cell->Info == info; });
    return cell == cells.end() ? nullptr : cell->Get();
}

ItemIconUI* FirstEmptyCell(const ItemCells& cells) {
    const auto cell = std::ranges::find_if(cells, [](const Handle<ItemIconUI>& cell) { return !cell->Info; });
    return cell == cells.end() ? nullptr : cell->Get();
}

void CloseUpItemCells(const ItemCells& cells, void (ItemIconUI::*bind)(ItemInfoPtr)) {
    CloseUpCells(
        cells, [](const ItemIconUI& cell) { return !cell.Info; },
        [bind](ItemIconUI& into, ItemIconUI& from) {
            (into.*bind)(from.Info);
            // Comes last, because the bind above still reads the record from this cell.
            from.SetEmpty();
        });
}

}  // namespace ff
