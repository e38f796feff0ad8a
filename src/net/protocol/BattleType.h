// The kinds of battle, as the start and outcome messages carry them.
#pragma once

#include <cstdint>

namespace ff {

enum BattleType : uint8_t {
    eBattle_None = 0,
    eBattle_Mission = 1,  // An adventure stage.
    eBattle_Tower = 2,
    eBattle_Arena = 3,
    eBattle_TimeAttack = 4,  // Never started.
    eBattle_Boss = 5,        // The world boss.
    eBattle_DM = 6,          // A player-owned stage; never started.
    eBattle_DailyDungeon = 7,
    eBattle_GuildBoss = 8,
    eBattle_MiningDungeon = 9,
    eBattle_PreViewMode = 10,
};

// One more than the last kind: a new kind goes after the preview and moves this.
inline constexpr int kBattleTypeCount = eBattle_PreViewMode + 1;

}  // namespace ff
