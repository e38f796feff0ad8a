// What the encyclopedia lists, from the tables alone: the heroes of a tab, a hero's evolution chain, and the numbers
// of a hero at the level and enchant at which every hero is shown there.
#pragma once

#include <vector>

#include "core/tables/HeroRows.h"
#include "lobby/heroes/HeroPower.h"

namespace ff {

constexpr int kBibleLevel = 30;
constexpr int kBibleEnchant = 5;

// In the entry table's order. An entry that names no hero is left out.
std::vector<RowPtr<Hero>> BibleHeroes(int tabID);

// Every hero of the same evolution group, in table order; the hero itself among them.
std::vector<RowPtr<Hero>> EvolutionChain(const Hero& hero);

// Without equipment, commander or level bonus.
HeroPower BiblePower(const Hero& hero);

}  // namespace ff
