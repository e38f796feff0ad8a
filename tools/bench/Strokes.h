// Dragging a list with the pointer while timing each frame, for the measurements of scrolling.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "tools/bench/Report.h"
#include "tools/bench/Samples.h"

namespace ff::drive {
class Player;
}

namespace ff::bench {

// A round drags each side of a list this many times.
inline constexpr int kStrokes = 6;
// The long lists' sides take turns of a stroke down and one back, so that they are measured moments apart and
// whatever else the machine does in that while weighs on both alike.
inline constexpr int kStrokesPerTurn = 2;
inline constexpr int kTurnsPerRound = kStrokes / kStrokesPerTurn;

// Where a list is: the first row it shows and its camera's height.
using ListPlace = std::function<std::pair<int, float>()>;

// One stroke of `distance` points down the list. Throws when the list neither showed other rows nor moved.
void Stroke(drive::Player& player, std::string_view list, float distance, const ListPlace& place, Samples& frames);

// The median frame of the long list over that of the short one.
void ReportScrolling(Report& report, Figure figure, const Samples& longList, const Samples& shortList);

}  // namespace ff::bench
