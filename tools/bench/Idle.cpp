// The main lobby left alone: the processor time it takes, over that of the bare frame at the same frame rate. Still
// pages and pop-ups are measured too, drawn as the renderer draws them and drawn afresh every frame, for the table.
#include <time.h>

#include <thread>

#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Services.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Pages.h"
#include "tools/bench/Samples.h"
#include "tools/bench/bare/BareFrame.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 30;

// Screens that stand still once they have opened, with the script that opens them from the main lobby.
struct StillScreen {
    const char* name;
    const char* way;
};
constexpr StillScreen kStillScreens[] = {
    {"the guide, a full-screen page", "tap Button_Guide"},
    {"the story book", "tap Button_ScenarioBook"},
    {"the commander", "tap Button_Commander"},
    {"the mailbox", "tap _mailBoxButton"},
    {"a mail's reward over the mailbox", "tap _mailBoxButton\n wait 1\n tap @OnTakeButtonClick"},
    {"the settings over the lobby", "tap Button_Option"},
};
// Long enough for opening tweens, and the stand-in server's answers.
constexpr float kStillSettleSeconds = 2.0f;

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

// What a screen costs, drawn as the renderer draws it, which skips a picture that has not changed, and drawn afresh
// every frame.
struct ScreenCost {
    Samples asDrawn;
    Samples everyFrame;
    int frames = 0;
    int drawn = 0;

    void AddRound(drive::Player& player, int frameRate, double seconds) {
        asDrawn.Add(CoresBusy(frameRate, seconds, [&] {
            player.Step();
            player.Draw();
            ++frames;
            drawn += Service<Renderer>().Counters().cameras > 0 ? 1 : 0;
        }));
        everyFrame.Add(CoresBusy(frameRate, seconds / 2.0, [&] {
            player.Step();
            Service<Renderer>().Invalidate();
            player.Draw();
        }));
    }

    void Print(std::string_view name) const {
        fmt::print(stderr, "  {:<32} {:.2f} cores busy, {:.2f} when every frame is drawn; {} of {} frames drawn\n",
                   name, asDrawn.Median(), everyFrame.Median(), drawn, frames);
    }
};

void MeasureStillScreens(drive::Player& player, const Effort& effort, int frameRate) {
    for (const StillScreen& screen : kStillScreens) {
        RunScript(player, fmt::format("{}\n wait {}", screen.way, kStillSettleSeconds));
        ScreenCost cost;
        for (int round = 0; round < effort.idleRounds; ++round) {
            cost.AddRound(player, frameRate, effort.idleSeconds / 2.0);
        }
        cost.Print(screen.name);
        GoHome(player);
    }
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

    ScreenCost lobby;
    Samples bare;
    for (int round = 0; round < effort.idleRounds; ++round) {
        lobby.AddRound(player, frameRate, effort.idleSeconds);
        bare.Add(CoresBusy(frameRate, effort.idleSeconds, [&] { bareFrame.Draw(); }));
    }
    lobby.Print("the main lobby");
    MeasureStillScreens(player, effort, frameRate);
    report.Add(Figure::kIdle, lobby.asDrawn.Median() / bare.Median(),
               fmt::format("{:.2f} cores busy over {:.2f} at {} frames a second", lobby.asDrawn.Median(), bare.Median(),
                           frameRate));
}

}  // namespace ff::bench
