// The checks that an arena team passes before it is registered or sent into battle.
#pragma once

#include <cstdint>
#include <span>

namespace ff {

enum class TeamCheck {
    kWhole,
    // A place is empty, or holds a hero whom the player no longer owns or whose row is missing.
    kIncomplete,
    // Two heroes of one evolution group.
    kSameFamily,
};

// Five places of a deck record, as hero slot numbers with -1 for none.
TeamCheck CheckArenaTeam(std::span<const int16_t> positions);

}  // namespace ff
