// The world's three clocks: game time, which follows the time scale; real time, which does not; and the calendar.
// All of them move only when the world is stepped, unless the calendar follows the system's.
#pragma once

#include <cstdint>

namespace ff::Time {

constexpr float kFixedStepSeconds = 0.02f;

// Seconds since the previous frame.
float Delta();
float RealDelta();

// Seconds since the world was made.
double Now();
double RealNow();

int64_t FrameCount();

// A new scale applies from the next frame. Negative values count as 0.
float Scale();
void SetScale(float scale);

struct Date {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 is Sunday.
};

int64_t UnixSeconds();
Date ToUtcDate(int64_t unixSeconds);
Date LocalDate();

// Moves the calendar alone, as if the device had slept.
void AdvanceCalendar(int64_t seconds);

}  // namespace ff::Time
