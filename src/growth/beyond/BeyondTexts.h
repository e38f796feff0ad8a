// What the transcendence pages and their result say alike: the level limits before and after, and the answers of the
// server that both pages give.
#pragma once

#include <span>
#include <string>

#include "core/dialogs/ResultText.h"

namespace ff {

// The level limit of a hero transcended `beyond` times.
int LevelLimitAt(int beyond);
// "Max Level 30 -> 32".
std::string MaxLevelChange(int beyond);

// Results 1 to 7 (refusals) of either page.
std::span<const ResultText> BeyondRefusals();

}  // namespace ff
