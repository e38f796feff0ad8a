// The measurements; docs/speed.md describes them. Each takes the two sides of a ratio by turns, so that whatever else
// the machine is doing weighs on both. Each throws when the game does not do what was to be measured.
#pragma once

#include "tools/bench/Report.h"

namespace ff::bench {

struct Effort {
    // Of game time; the battle may end sooner.
    float drawnBattleSeconds;
    int undrawnBattles;
    int repeatedBattles;
    int starts;
    int tableLoads;
    int listRounds;
    int idleRounds;
    // Of real time, on each side of a round.
    double idleSeconds;
};

// This one must come first, since it reads the process's peak memory.
void MeasureDrawnBattle(const Effort& effort, Report& report);
void MeasureUndrawnBattles(const Effort& effort, Report& report);
void MeasureGrowth(const Effort& effort, Report& report);
void MeasureStartUp(const Effort& effort, Report& report);
void MeasureTables(const Effort& effort, Report& report);
void MeasureList(const Effort& effort, Report& report);
void MeasureRanking(const Effort& effort, Report& report);
void MeasureIdle(const Effort& effort, Report& report);

}  // namespace ff::bench
