// What the arena and the world boss pages share about a season: the countdown to its end or to the next start, the
// ranks as the server sends them, and the table of season rewards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"

namespace ff {

// Hours are not wrapped at a day: 25 hours, 1 minute and 1 second is {25, 1, 1}.
struct ClockParts {
    int32_t hours;
    int32_t minutes;
    int32_t seconds;
};
ClockParts SplitSeconds(int64_t seconds);

// The server counts ranks from 0 and sends -1 for none; the pages show them from 1, where 0 means none.
constexpr int32_t ShownRank(int32_t received) {
    return received + 1;
}

// "100.0%" with no losses, ".0%" with no wins; "0%" without a rank.
std::string WinRateText(int32_t shownRank, int16_t wins, int16_t losses);

// The countdown of a season page. It counts the page's own fields down, so a refresh that restarts it goes on from
// the values held. `onEnded` runs when the season's end is reached, `onStarted` when the next start is.
struct SeasonCountdown {
    Handle<Label> label;
    int64_t* endTime;
    int64_t* startTime;
    std::string_view endKey;
    std::string_view startKey;
    std::function<void()> onEnded;
    std::function<void()> onStarted;
};

// Each step shows the time left and counts a second off; with no season time left at all it waits and shows nothing.
Routine RunSeasonCountdown(SeasonCountdown countdown);

inline constexpr std::string_view kCountdownRoutine = "UpdateCloseTimeLabel";

}  // namespace ff
