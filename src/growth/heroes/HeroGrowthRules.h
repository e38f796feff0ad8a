// What the hero enhance and sale pages decide without a scene: the question that a valuable material raises, and
// what a sale brings.
#pragma once

#include <string_view>

#include "core/tables/HeroRows.h"
#include "net/protocol/AccountRecords.h"

namespace ff {

// The key of the question that using `hero` up deserves, the first that applies; empty when it deserves none.
std::string_view MaterialQuestion(const CardInfo& hero, const Hero& row);

// 0 for a hero without a row.
int SellCardGold(const CardInfo& hero);

}  // namespace ff
