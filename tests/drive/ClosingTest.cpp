// The leak checker stops every thread of the process to look at its stack when the process ends, so by then the game
// and its server must have stopped all the threads that they and their libraries started.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/base/Files.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

using namespace std::chrono_literals;

std::ptrdiff_t ThreadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

// A thread that has been joined can still be listed for a moment while the system tears it down.
std::ptrdiff_t ThreadCountOnceSettled(std::ptrdiff_t expected) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::ptrdiff_t count = ThreadCount();
    while (count > expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        count = ThreadCount();
    }
    return count;
}

// The content server's threads, the drawing driver's behind the window, and the sound device's, through a relaunch.
TEST(Closing, StopsEveryThreadThatTheGameAndItsServerStarted) {
    const std::ptrdiff_t before = ThreadCount();
    {
        const TemporaryFolder folder;
        Player player({.shotsFolder = folder.Path(), .size = {320, 180}, .sound = true});
        RunScript(player, "login new\nshot lobby\nrelaunch\nlogin new\nshot again");
        player.Finish();
        ASSERT_GT(ThreadCount(), before);
    }
    EXPECT_EQ(ThreadCountOnceSettled(before), before);
}

}  // namespace
}  // namespace ff::drive
