// A skill's effects are otherwise read from their files at its first hit, in a frame of play.
#pragma once

#include "battle/rules/Fighter.h"

namespace ff {

// Reads and caches the templates of every effect and missile that these units' skills show.
void PrepareSkillEffects(const Fighters& fighters);

}  // namespace ff
