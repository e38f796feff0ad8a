// The few sums that the client and the server must agree on.
#pragma once

#include <algorithm>

namespace ff {

// The gold that one more place costs, in the hero box or the item box.
constexpr int BoxExtensionCost(int capacity) {
    return capacity * 250 + 10250;
}

// After `raises` raises of the limit. The late ones are worth a single level.
constexpr int RaisedLevelLimit(int baseLimit, int levelsPerRaise, int raises) {
    constexpr int kFullWorthRaises = 25;
    const int fullWorth = std::min(raises, kFullWorthRaises);
    return baseLimit + fullWorth * levelsPerRaise + (raises - fullWorth);
}

}  // namespace ff
