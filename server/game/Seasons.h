// The seasons of the arena and of the world boss. Each runs for a while and then rests before the next begins; the
// times go out as seconds remaining, and the player's record of a season that has ended becomes the previous season's
// result the next time the server looks at it.
#pragma once

#include "server/game/Request.h"
#include "server/shared/SharedRecords.h"

namespace ff::server {

struct SeasonClock {
    int64_t runSeconds;
    int64_t restSeconds;
    // Where the first season begins, in Unix seconds.
    int64_t origin;
};

inline constexpr SeasonClock kArenaSeasons{.runSeconds = 7 * kSecondsPerDay - 3600, .restSeconds = 3600, .origin = 0};
inline constexpr SeasonClock kWorldBossSeasons{
    .runSeconds = 7 * kSecondsPerDay - 1800, .restSeconds = 1800, .origin = 3 * kSecondsPerDay};

struct SeasonTimes {
    int64_t ended;      // How many seasons have ended: the number of the one running or next.
    int64_t startTime;  // Seconds until the next begins; 0 while one runs.
    int64_t endTime;    // Seconds until the running one ends; 0 during a rest.

    bool IsRunning() const { return startTime == 0; }
};

// The client asks again as its countdown shows 1, so a boundary under 2 s away counts as passed: otherwise it would be
// told 1 s again and again.
SeasonTimes SeasonAt(const SeasonClock& clock, int64_t now);

// One board's view of the season.
struct Season {
    const SeasonClock& clock;
    RankingBoard board;
    SeasonRecord Account::*record;
};

inline constexpr Season kArenaSeason{kArenaSeasons, kArenaBoard, &Account::arena};
inline constexpr Season kWorldBossSeason{kWorldBossSeasons, kWorldBossBoard, &Account::worldBoss};

// Brings the player's record up to the season of `request.now`: a record of an ended season leaves its rank as the
// previous season's and its place on the board. Returns the record.
SeasonRecord& CatchUpSeason(Request& request, const Season& season);

// The player's place on the board from 0, or -1 when not on it.
int32_t RankOf(Request& request, RankingBoard board, int64_t uid);
int32_t CountOf(Request& request, RankingBoard board);
// The share of the board at or above that place, in whole percent rounded up: 1 for the very top of a large board.
uint8_t TopPercent(int32_t rank, int32_t count);

// Puts the player's points on the board.
void PostPoints(Request& request, const Season& season);

// Pays the previous season's reward once, in rubies. Gives the result code of the reward replies (0 paid, 1 already
// taken or nothing to take) and the rubies paid.
std::pair<int16_t, int16_t> TakeSeasonReward(Request& request, const Season& season);

}  // namespace ff::server
