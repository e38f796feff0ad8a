// The closing up that every row of material cells does once a cell has emptied: the filled cells come first, in the
// order they had, and the empty ones follow.
#pragma once

#include <algorithm>
#include <cstddef>

namespace ff {

// Walks from the second cell on: what a cell holds moves into an empty cell just before it, and the walk steps back
// to see whether it can go further. `isEmpty(cell)` tells an empty cell; `move(into, from)` puts what `from` holds into
// `into` and empties `from`. `cells` holds handles or pointers to the cells.
template <typename Cells, typename IsEmpty, typename Move>
void CloseUpCells(const Cells& cells, IsEmpty isEmpty, Move move) {
    size_t index = 1;
    while (index < cells.size()) {
        auto& before = *cells[index - 1];
        auto& cell = *cells[index];
        if (!isEmpty(cell) && isEmpty(before)) {
            move(before, cell);
            index = std::max<size_t>(1, index - 1);
        } else {
            ++index;
        }
    }
}

}  // namespace ff
