// The main lobby left alone: the processor time it takes, over that of the bare frame at the same frame rate.
#include <time.h>

#include <thread>

#include "engine/platform/Application.h"
#include "engine/scene/Services.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Samples.h"
#include "tools/bench/bare/BareFrame.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 30;

// Of every thread of this process, the software rasteriser's included.
double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Runs `frame` at the frame rate for that many real seconds, and returns the processor seconds it took for each real
// second.
template <class Frame>
double CoresBusy(int frameRate, double seconds, Frame&& frame) {
    const auto period = std::chrono::microseconds(1'000'000 / frameRate);
    const int frames = static_cast<int>(seconds * frameRate);
    const double processorBefore = ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point frameStart = Clock::now();
        frame();
        std::this_thread::sleep_until(frameStart + period);
    }
    const double realSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return (ProcessorSeconds() - processorBefore) / realSeconds;
}

}  // namespace

void MeasureIdle(const Effort& effort, Report& report) {
    drive::Player player({.frameSeconds = 1.0f / kDefaultFrameRate, .sound = true});
    RunScript(player, "login veteran\n wait 2");
    const int frameRate = Service<Application>().targetFrameRate;
    if (frameRate != kDefaultFrameRate) {
        throw drive::Failure("the lobby runs at {} frames a second, not the default {}", frameRate, kDefaultFrameRate);
    }
    player.Draw();
    const BareFrame bareFrame;

    Samples lobby;
    Samples bare;
    for (int round = 0; round < effort.idleRounds; ++round) {
        lobby.Add(CoresBusy(frameRate, effort.idleSeconds, [&] {
            player.Step();
            player.Draw();
        }));
        bare.Add(CoresBusy(frameRate, effort.idleSeconds, [&] { bareFrame.Draw(); }));
    }
    report.Add(
        Figure::kIdle, lobby.Median() / bare.Median(),
        fmt::format("{:.2f} cores busy over {:.2f} at {} frames a second", lobby.Median(), bare.Median(), frameRate));
}

}  // namespace ff::bench
