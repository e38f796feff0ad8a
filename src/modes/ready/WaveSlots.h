// The enemies of a single wave in hero cells, position by position: a position without an enemy hides its cell.
#pragma once

#include <span>

#include "core/tables/StageRows.h"
#include "screens/cells/HeroTeamSlotUI.h"

namespace ff {

void ShowWave(std::span<const Handle<HeroTeamSlotUI>> cells, const SingleWaveProperty& row);

}  // namespace ff
