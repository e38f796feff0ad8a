// The few sums that the client and the server must agree on.
#pragma once

#include <algorithm>

namespace ff {

// The gold that one more place costs, in the hero box or the item box.
constexpr int BoxExtensionCost(int capacity) {
    return capacity * 250 + 10250;
}

// What taking an item off a hero costs, by the item's grade; 0 for a grade outside 1 to 6.
constexpr int ItemReleaseGold(int grade) {
    constexpr int kGoldByGrade[] = {80, 180, 450, 5000, 15000, 35000};
    return grade >= 1 && grade <= 6 ? kGoldByGrade[grade - 1] : 0;
}

// What the sale of a hero brings, by the hero's grade; 0 for a grade outside 1 to 6.
constexpr int HeroSellGold(int grade) {
    constexpr int kGoldByGrade[] = {100, 500, 2000, 5000, 10000, 30000};
    return grade >= 1 && grade <= 6 ? kGoldByGrade[grade - 1] : 0;
}

// After `raises` raises of the limit. The late ones are worth a single level.
constexpr int RaisedLevelLimit(int baseLimit, int levelsPerRaise, int raises) {
    constexpr int kFullWorthRaises = 25;
    const int fullWorth = std::min(raises, kFullWorthRaises);
    return baseLimit + fullWorth * levelsPerRaise + (raises - fullWorth);
}

}  // namespace ff
