/*
 * Answers the encyclopedia's questions by walking whole tables on each call; nothing is cached,
 * and the results are lists of row pointers.
 */
#include "lobby/bible/BibleRules.h"

#include "core/data/Table.h"

namespace ff {

std::vector<RowPtr<Hero>> BibleHeroes(int tabID) {
    std::vector<RowPtr<Hero>> heroes;
    for (const RowPtr<BibleGroupData>& entry : Table<BibleGroupData>::TableList()) {
        if (entry->BibleGroupID != tabID) {
            continue;
        }
        if (RowPtr<Hero> hero = Table<Hero>::GetProperty(entry->HeroTableID)) {
            heroes.push_back(std::move(hero));
        }
    }
    return heroes;
}

std::vector<RowPtr<Hero>> EvolutionChain(const Hero& hero) {
    std::vector<RowPtr<Hero>> chain;
    for (const RowPtr<Hero>& member : Table<Hero>::TableList()) {
        // Compares groups and not IDs, so each member of a group yields the same chain, in the
        // same order.
        if (member->EvolutionGroup == hero.EvolutionGroup) {
            chain.push_back(member);
        }
    }
    return chain;
}

HeroPower BiblePower(const Hero& hero) {
    // Uses the constants that the hero page also prints, so its labels and numbers agree.
    return PowerOf(hero, kBibleLevel, kBibleEnchant);
}

}  // namespace ff
