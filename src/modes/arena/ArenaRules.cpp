/*
 * Judges a team in two passes: the first turns each slot into its hero's evolution group, the
 * second looks for a repeated group.
 */
#include "modes/arena/ArenaRules.h"

#include <algorithm>
#include <vector>

#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "core/tables/HeroRows.h"

namespace ff {

TeamCheck CheckArenaTeam(std::span<const int16_t> positions) {
    std::vector<int32_t> families;
    for (const int16_t slot : positions) {
        const RowPtr<Hero> row = slot == CardInven::kEmptyPosition
                                     ? nullptr
                                     : Table<Hero>::GetProperty(CardInven::Instance->GetCardBaseUID(slot));
        // Returning here makes an incomplete team win over a repeated family.
        if (!row) {
            return TeamCheck::kIncomplete;
        }
        families.push_back(row->EvolutionGroup);
    }
    // With groups 7, 3, 7 the third entry finds the first, not itself, so it is a repeat.
    for (auto family = families.begin(); family != families.end(); ++family) {
        if (std::find(families.begin(), family, *family) != family) {
            return TeamCheck::kSameFamily;
        }
    }
    return TeamCheck::kWhole;
}

}  // namespace ff
