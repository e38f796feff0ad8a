// What the player has chosen in the mode screens and the battle reads after the scene has changed. Both are services.
#pragma once

#include "core/tables/StageRows.h"

namespace ff {

// Which kinds of battle start again by themselves.
struct AutoRepeat {
    bool _bAutoMission = false;
    bool _bArenaAutoRestart = false;
    bool _bBossAutoRestart = false;
    bool IsTowerDungeonAutoRestart = false;
    bool IsMiningDungeonAutoRestart = false;

    bool IsAnyOn() const { return *this != AutoRepeat{}; }
    void StopAll() { *this = {}; }
    bool operator==(const AutoRepeat&) const = default;
};

struct StageSelection {
    int SelectedTableID = 0;  // The tower floor.
    RowPtr<DailyDungeonData> SelectDailyDungeonData;
    RowPtr<MiningDungeonData> SelectMiningDungeonData;
};

}  // namespace ff
