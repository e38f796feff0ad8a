/*
 * Words season times and win rates, and runs the countdown that both pages show. The countdown
 * works through pointers into the page, so the page must outlive the routine.
 */
#include "modes/seasons/SeasonRules.h"

#include "core/text/Texts.h"
#include "engine/text/Format.h"

namespace ff {
namespace {

constexpr int32_t kSecondsPerHour = 3600;
constexpr int32_t kSecondsPerMinute = 60;

void ShowClock(Label& label, std::string_view key, int64_t seconds) {
    const ClockParts parts = SplitSeconds(seconds);
    label.SetText(GameText(key, parts.hours, parts.minutes, parts.seconds));
}

}  // namespace

ClockParts SplitSeconds(int64_t seconds) {
    // The count goes out as 32 bits.
    const auto t = static_cast<int32_t>(seconds);
    // 3725 seconds give 1 hour, then 125 left over the hour make 2 minutes, and 5 seconds remain.
    return {t / kSecondsPerHour, t % kSecondsPerHour / kSecondsPerMinute, t % kSecondsPerMinute};
}

std::string WinRateText(int32_t shownRank, int16_t wins, int16_t losses) {
    if (shownRank == 0) {
        return "0%";
    }
    // Testing for no losses first also avoids dividing 0 by 0 before any battle. 3 wins and 1 loss
    // give 75.0.
    const float rate = losses == 0 ? 100.0f : static_cast<float>(wins) / static_cast<float>(losses + wins) * 100.0f;
    return Format("{0}%", FormatNumber(rate, "##.0"));
}

Routine RunSeasonCountdown(SeasonCountdown countdown) {
    for (;;) {
        // Chosen anew on each step, so values that the page writes in between take effect. The
        // start time counts only once the end time is used up.
        int64_t* left = *countdown.endTime > 0 ? countdown.endTime : countdown.startTime;
        if (*left <= 0) {
            co_await GameSeconds(1.0f);
            continue;
        }
        const bool isEnd = left == countdown.endTime;
        ShowClock(*countdown.label, isEnd ? countdown.endKey : countdown.startKey, *left);
        // Counted off after it is shown: from 2 the label reads 2, then 1, and the callback runs
        // in the same step as the 1.
        --*left;
        if (*left > 0) {
            co_await GameSeconds(1.0f);
            continue;
        }
        // Only the server knows what comes next.
        (isEnd ? countdown.onEnded : countdown.onStarted)();
        // The routine ends after one callback, so a further countdown has to be started anew.
        co_return;
    }
}

}  // namespace ff
