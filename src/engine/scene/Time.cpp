/*
 * Keeps game time, real time and the calendar for the current world. Clocks::Advance moves the
 * clocks once per frame, TakeFixedStep lets fixed steps catch up with game time, and the functions
 * in Time read or adjust the same Clocks.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/scene/Clocks.h"
#include "engine/scene/World.h"

namespace ff {

void Clocks::Advance(float realSeconds) {
    // After a stall motion goes on from where it was rather than leaping ahead, but real time has passed in full.
    constexpr float kLongestFrameSeconds = 1.0f / 3.0f;

    // A frame of 2 seconds at scale 0.5 gives a realDelta of 1/3 and a delta of 1/6, while realNow
    // gains the full 2.
    realDelta = std::min(realSeconds, kLongestFrameSeconds);
    delta = realDelta * scale;
    realNow += realSeconds;
    now += delta;
    ++frame;
}

bool Clocks::TakeFixedStep() {
    // Each true moves fixedNow on by one step, so asking until false catches up with now.
    if (fixedNow + Time::kFixedStepSeconds > now + kTimeSlackSeconds) {
        return false;
    }
    fixedNow += Time::kFixedStepSeconds;
    return true;
}

namespace Time {
namespace {

Clocks& TheClocks() {
    return World::Current().GetClocks();
}

Date ToDate(const std::tm& time) {
    // std::tm counts years from 1900 and months from 0: 124 and 2 mean March 2024.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, time.tm_wday};
}

}  // namespace

float Delta() {
    return TheClocks().delta;
}

float RealDelta() {
    return TheClocks().realDelta;
}

double Now() {
    return TheClocks().now;
}

double RealNow() {
    return TheClocks().realNow;
}

int64_t FrameCount() {
    return TheClocks().frame;
}

float Scale() {
    return TheClocks().scale;
}

void SetScale(float scale) {
    // With 0 as the first argument, a NaN also ends up as 0.
    TheClocks().scale = std::max(0.0f, scale);
}

int64_t UnixSeconds() {
    const Clocks& clocks = TheClocks();
    if (!clocks.calendarStart) {
        return std::time(nullptr) + clocks.calendarShift;
    }
    // The cast cuts off the fraction, so the slack keeps a sum just short of a whole second from
    // losing it.
    return *clocks.calendarStart + static_cast<int64_t>(clocks.realNow + kTimeSlackSeconds) + clocks.calendarShift;
}

Date ToUtcDate(int64_t unixSeconds) {
    const std::time_t time = unixSeconds;
    std::tm fields{};
    return gmtime_r(&time, &fields) ? ToDate(fields) : Date{};
}

Date LocalDate() {
    const std::time_t time = UnixSeconds();
    std::tm fields{};
    // With a set calendarStart the date is in UTC, so it does not depend on the machine's time
    // zone.
    if (TheClocks().calendarStart || !localtime_r(&time, &fields)) {
        return ToUtcDate(time);
    }
    return ToDate(fields);
}

void AdvanceCalendar(int64_t seconds) {
    TheClocks().calendarShift += seconds;
}

}  // namespace Time
}  // namespace ff
