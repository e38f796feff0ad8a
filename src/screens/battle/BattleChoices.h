// What the player has chosen in the mode screens and the battle reads after the scene has changed. Both are services;
// which kinds repeat is shared with the lobby, and so lies in the shared layer.
#pragma once

#include "core/tables/StageRows.h"
#include "screens/battle/AutoRepeat.h"

namespace ff {

struct StageSelection {
    int SelectedTableID = 0;  // The tower floor.
    RowPtr<DailyDungeonData> SelectDailyDungeonData;
    RowPtr<MiningDungeonData> SelectMiningDungeonData;
};

}  // namespace ff
