// A fixture with a world of its own. A fault that the test does not take fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace ff {

class WorldTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // Monday 5 January 2026, noon.
    static constexpr int64_t kCalendarStart = 1767614400;

    ~WorldTest() override;

    void Step(int frames = 1);
    void RunFor(float realSeconds, float frameSeconds = kFrameSeconds);

    std::vector<std::string> TakeFaults();
    std::vector<std::string> TakeErrors();

private:
    void Record(Log::Level level, std::string_view line);

    std::vector<std::string> _faults;
    std::vector<std::string> _errors;
    Log::Listener _listener{[this](Log::Level level, std::string_view line) { Record(level, line); }};

protected:
    World world{{.calendarStart = kCalendarStart}};
};

}  // namespace ff
