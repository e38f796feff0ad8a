// Who stands in a position of a deck.
#pragma once

#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "core/tables/HeroRows.h"

namespace ff {

struct DeckHero {
    explicit DeckHero(int16_t slot)
        : card(slot == CardInven::kEmptyPosition ? nullptr : CardInven::Instance->GetCardInfo(slot)),
          row(card ? Table<Hero>::GetProperty(card->_baseUID) : nullptr) {}

    // False for an empty position, and for a hero that the tables do not know.
    explicit operator bool() const { return row != nullptr; }

    CardInfoPtr card;
    RowPtr<Hero> row;
};

}  // namespace ff
