// The state behind the functions of Time.h. Only the world advances it.
#pragma once

#include <cstdint>
#include <optional>

namespace ff {

struct Clocks {
    float scale = 1.0f;
    float delta = 0.0f;
    float realDelta = 0.0f;
    double now = 0.0;
    double realNow = 0.0;
    double fixedNow = 0.0;
    int64_t frame = 0;
    std::optional<int64_t> calendarStart;
    int64_t calendarShift = 0;

    void Advance(float realSeconds);
    // Takes one fixed step if game time has got that far.
    bool TakeFixedStep();
};

// Absorbs the rounding of summed frame times, so that sixty sixtieths make a second.
constexpr double kTimeSlackSeconds = 1e-6;

}  // namespace ff
