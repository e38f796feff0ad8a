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
    int pageRounds;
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
void MeasureLists(const Effort& effort, Report& report);
void MeasureRanking(const Effort& effort, Report& report);
void MeasureOpening(const Effort& effort, Report& report);
void MeasureTutorial(const Effort& effort, Report& report);
// Reports the memory figures again, when the pages keep more than the battles did. It must come straight after the
// drawn battle, for the same reason.
void MeasurePages(const Effort& effort, Report& report);
void MeasureIdle(const Effort& effort, Report& report);

}  // namespace ff::bench
