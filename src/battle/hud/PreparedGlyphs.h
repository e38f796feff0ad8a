// Glyphs are otherwise rasterised in the frame that first shows them, which in a battle is a frame of play.
#pragma once

#include "battle/rules/Battlefield.h"

namespace ff {

// Has the glyphs made that the battle may show: the battle screen's and the skill panel's texts, shown or not, their
// numbers, its banners at every size, the chosen skills' words, a boss's damage and gold as they grow, every damage
// number, and the words of a critical hit and of a dodge where either may happen. Call it once the units, their bars
// and the skill buttons are in place.
void PrepareBattleGlyphs(const Battlefield& field);

}  // namespace ff
