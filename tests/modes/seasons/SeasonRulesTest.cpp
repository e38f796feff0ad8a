/*
 * Table-driven checks of three small pure functions, which turn seconds, win records and server
 * ranks into what a player reads.
 */
#include <gtest/gtest.h>

#include "modes/seasons/SeasonRules.h"

namespace ff {
namespace {

TEST(SeasonRulesTest, CountdownsSplitIntoHoursThatPassADay) {
    // Hours are never carried into days: 25 * 3600 + 61 seconds stays 25 hours, 1 minute and 1
    // second.
    const struct {
        int64_t seconds;
        ClockParts parts;
    } cases[] = {{3725, {1, 2, 5}}, {25 * 3600 + 61, {25, 1, 1}}, {59, {0, 0, 59}}, {0, {0, 0, 0}}};
    for (const auto& c : cases) {
        const ClockParts parts = SplitSeconds(c.seconds);
        EXPECT_EQ(parts.hours, c.parts.hours) << c.seconds;
        EXPECT_EQ(parts.minutes, c.parts.minutes) << c.seconds;
        EXPECT_EQ(parts.seconds, c.parts.seconds) << c.seconds;
    }
}

// A shown rank of 0 gives a bare "0%", even with 5 wins and 1 loss. With a rank but no matches the
// rate counts as full, "100.0%", so there is no division by zero to show. Three losses print
// ".0%".
TEST(SeasonRulesTest, TheWinRateHasOneDecimalAndNoLeadingZero) {
    const struct {
        int32_t shownRank;
        int16_t wins;
        int16_t losses;
        std::string_view text;
    } cases[] = {
        {3, 4, 0, "100.0%"}, {3, 0, 0, "100.0%"}, {3, 1, 2, "33.3%"},
        {3, 0, 3, ".0%"},    {0, 5, 1, "0%"},     {1, 2, 1, "66.7%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WinRateText(c.shownRank, c.wins, c.losses), c.text) << c.wins << "-" << c.losses;
    }
}

// The server counts from 0, and -1 stands for no rank, so adding one maps it to 0.
TEST(SeasonRulesTest, RanksFromTheServerAreShownFromOne) {
    EXPECT_EQ(ShownRank(-1), 0);
    EXPECT_EQ(ShownRank(0), 1);
    EXPECT_EQ(ShownRank(41), 42);
}

}  // namespace
}  // namespace ff
