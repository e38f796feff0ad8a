// What the battles of all kinds share on the server. The client fights them; the server opens one, remembers it in the
// account, and pays when its outcome arrives.
#pragma once

#include "server/game/Rewards.h"

namespace ff {

enum BattleStartResult : int16_t;
struct C2S_StepClear;
struct S2C_ArenaBattleInfo;

}  // namespace ff

namespace ff::server {

// Replaces the open battle, since a lost one is never reported. Returns the new battle's key.
int64_t OpenBattleOf(Request& request, BattleType type, int32_t rowID = 0);
// These throw BadRequest unless the open battle is of that kind and, where one is given, has that key.
OpenBattle& RequireBattle(Request& request, BattleType type, std::optional<int64_t> key = std::nullopt);
OpenBattle CloseBattle(Request& request, BattleType type, std::optional<int64_t> key = std::nullopt);

// Gives the reward, or mails it when its box is full. Returns it with a random hero or item replaced by the one drawn.
Reward Award(Request& request, PresentType sender, Reward reward);

// The parts of the two requests that several kinds share. A start charges its price and opens the battle.
BattleStartResult StartAdventure(Request& request, int16_t stageID);
BattleStartResult StartArena(Request& request);
BattleStartResult StartWorldBoss(Request& request);
S2C_ArenaBattleInfo MakeArenaRival(Request& request);
void ClearWave(Request& request, const C2S_StepClear& outcome);
void EndArena(Request& request, const C2S_StepClear& outcome);
void ClearTowerFloor(Request& request);
void ClearDailyDungeon(Request& request);
void FellGuildBoss(Request& request);

// How many times its stones the mine pays: the stand-in server doubles them at weekends.
uint8_t MiningEventRatio(int64_t now);

}  // namespace ff::server
