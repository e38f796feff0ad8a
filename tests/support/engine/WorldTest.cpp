/*
 * Steps the world and keeps its fault and error lines until a test takes them. Faults still held
 * at destruction fail the test; errors left over do not.
 */
#include "tests/support/engine/WorldTest.h"

#include <cmath>

namespace ff {

WorldTest::~WorldTest() {
    EXPECT_THAT(_faults, testing::IsEmpty());
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world.Step(kFrameSeconds);
    }
}

void WorldTest::RunFor(float realSeconds, float frameSeconds) {
    // Rounds to whole frames: 0.12 seconds at 60 frames a second is 7.2, so 7 steps.
    for (long frames = std::lround(realSeconds / frameSeconds); frames > 0; --frames) {
        world.Step(frameSeconds);
    }
}

std::vector<std::string> WorldTest::TakeFaults() {
    return std::exchange(_faults, {});
}

std::vector<std::string> WorldTest::TakeErrors() {
    return std::exchange(_errors, {});
}

void WorldTest::Record(Log::Level level, std::string_view line) {
    if (level == Log::Level::kFault) {
        _faults.emplace_back(line);
    } else if (level == Log::Level::kError) {
        _errors.emplace_back(line);
    }
}

}  // namespace ff
