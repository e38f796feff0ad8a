// Glyphs are otherwise rasterised in the frame that first shows them, which in a battle is a frame of play.
#pragma once

namespace ff {

// Has the glyphs made that the battle screen's and the skill panel's texts, shown or not, their numbers and every
// damage number will need. Call it once the units, their bars and the skill buttons are in place.
void PrepareBattleGlyphs();

}  // namespace ff
