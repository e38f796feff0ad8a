/*
 * Turns charge times and experience into the short texts and the percentage that the top bar
 * shows.
 */
#include "lobby/TopBarTexts.h"

#include "engine/text/Format.h"

namespace ff {

std::string ChargeTimeText(int64_t nextChargeTime, int64_t now) {
    if (nextChargeTime == 0) {
        return "Full";
    }
    const int64_t seconds = nextChargeTime > now ? nextChargeTime - now : 0;
    // With 3905 seconds left, 65 minutes wrap to 5 and the text is 5:05. A time already past gives
    // 0:00.
    return Format("{0:D1}:{1:D2}", seconds / 60 % 60, seconds % 60);
}

float ExpPercent(int32_t exp, int32_t levelExp) {
    return levelExp > 0 ? static_cast<float>(exp) / static_cast<float>(levelExp) * 100.0f : 0.0f;
}

std::string ExpText(float percent) {
    return percent == 0.0f ? "0%" : FormatNumber(percent, "#0.#0") + "%";
}

}  // namespace ff
