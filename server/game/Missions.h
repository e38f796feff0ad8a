// How the server counts missions. A daily mission's ID and a continuing mission's Group say what it counts; every
// link of a chain counts the same deeds, so a later link starts where the earlier ones stand.
#pragma once

#include "server/game/Request.h"

namespace ff::server {

enum class MissionGoal : int32_t {
    kStageWins = 1,
    kTowerWins = 2,
    kArenaBattles = 3,
    kHeroEnchants = 4,
    kItemEnchants = 5,
    kDailyDungeonWins = 6,
};

// Adds to every mission of that goal that is still open, and tells the client of each count and of each goal reached.
void AdvanceMissions(Request& request, MissionGoal goal, int64_t amount = 1);

}  // namespace ff::server
