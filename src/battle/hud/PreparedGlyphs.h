// Glyphs are otherwise rasterised in the frame that first shows them, which in a battle is a frame of play.
#pragma once

namespace ff {

// Has the glyphs made that the battle will surely show: the battle screen's and the skill panel's texts, shown or not,
// their numbers, its banners at every size, the chosen skills' words and every damage number. Call it once the units,
// their bars and the skill buttons are in place.
void PrepareBattleGlyphs();

}  // namespace ff
