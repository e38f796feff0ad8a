// What the preparation screen tells of the stage ahead. A missing row leaves its part empty.
#pragma once

#include "core/tables/StageRows.h"

namespace ff {

struct StagePreview {
    std::string title;
    // Hero rows: the first five different ones, in the order in which they appear.
    std::vector<int> enemyIDs;
};

StagePreview PreviewAdventure(int stageID);
StagePreview PreviewTower(int floor);
StagePreview PreviewSingleWave(const SingleWaveProperty* row);

}  // namespace ff
