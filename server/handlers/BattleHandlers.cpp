// The start and the outcome that several kinds of battle share, handed on by kind.
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Season.h"
#include "server/game/Battles.h"

namespace ff::server {
namespace {

BattleStartResult Start(Request& request, const C2S_BattleStart& message) {
    switch (message.battleType) {
        case eBattle_Mission:
            return StartAdventure(request, message.missionUID);
        case eBattle_Arena:
            return StartArena(request);
        case eBattle_Boss:
            return StartWorldBoss(request);
        default:
            throw BadRequest("that kind of battle starts otherwise");
    }
}

}  // namespace

HANDLER(C2S_BattleStart) {
    const BattleStartResult result = Start(request, message);
    const bool hasStarted = result == kBattleStart_Success;
    request.Reply(
        S2C_BattleStart{result, message.battleType, message.missionUID, hasStarted ? request.account.battle.key : 0});
    // The opponent goes ahead of the reply: a line cut between them then takes the reply too, so that the start is
    // asked for again and answered with both, where otherwise the client would wait for the opponent for ever.
    if (hasStarted && message.battleType == eBattle_Arena) {
        request.PushAhead(MakeArenaRival(request));
    }
}

// The tower, the daily dungeon and the guild boss hand out no key, so theirs is left over from an earlier battle.
HANDLER(C2S_StepClear) {
    switch (message.battleType) {
        case eBattle_Mission:
            return ClearWave(request, message);
        case eBattle_Arena:
            return EndArena(request, message);
        case eBattle_Tower:
            return ClearTowerFloor(request);
        case eBattle_DailyDungeon:
            return ClearDailyDungeon(request);
        case eBattle_GuildBoss:
            return FellGuildBoss(request);
        default:
            throw BadRequest("that kind of battle ends otherwise");
    }
}

}  // namespace ff::server
