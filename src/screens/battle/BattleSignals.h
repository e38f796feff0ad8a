// What a battle asks of the screens around it, as Service<BattleSignals>(). Each connects when it is created.
#pragma once

#include <cstdint>

#include "engine/base/Signal.h"
#include "net/protocol/BattleType.h"

namespace ff {

class Object;
enum DropItemType : uint8_t;

enum class GuildBossResultForm { kResult, kBossEscape, kPlayerDead };

struct BattleSignals {
    // --- Starting

    // A battle scene is about to load. The lobby hides unless the kind's row keeps it (the mining dungeon's), and so
    // does the page of the arena, the world boss, the mining dungeon or the guild when the battle is of its kind.
    Signal<BattleType> leavingLobby;
    Signal<int> worldBossChosen;  // The boss's hero row: BossBattlePanel::UpdateBossInfo.
    Signal<> miningStartRefused;  // The mining dungeon's preparation page, if open, goes back.

    // --- Results: the openers of BattleResultPanel, with their arguments

    Signal<int64_t> showMissionStepResult;                    // gold
    Signal<DropItemType, int16_t, int64_t> showMissionClear;  // the drop's kind, row and count
    Signal<> showMissionFail;
    Signal<int16_t> bossBattleEnd;                         // gold
    Signal<int, int> showTowerClear;                       // present row, count
    Signal<int, int, int, int16_t> showDailyDungeonClear;  // present row, item row, count, soul stones
    Signal<int, uint8_t> showMiningDungeonClear;           // dungeon row, event ratio

    Signal<int> showFirstClearItems;  // The stage: FirstClearItemGetUI::Show. Comes just before showMissionClear.
    Signal<GuildBossResultForm> showGuildBossResult;  // GuildBossBattleResultUI::Show

    // --- What the battle screen needs of BattleResultPanel

    // The panel enters its object here. While that is shown the player cannot give up.
    Handle<Object> resultScreen;
    Signal<> hideResult;          // BattleResultPanel::Hide
    Signal<> autoRepeatCanceled;  // Its countdown label and cancel button hide.
};

}  // namespace ff
