// Five against five in the arena, drawn and undrawn, and an adventure stage that repeats.
#include <malloc.h>

#include "battle/manager/BattleManager.h"
#include "core/loading/LoadingUI.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "engine/ui/paint/Fonts.h"
#include "server/Server.h"
#include "server/game/Request.h"
#include "tools/bench/GlClock.h"
#include "tools/bench/Launch.h"
#include "tools/bench/Measures.h"
#include "tools/bench/Samples.h"
#include "tools/bench/bare/BareFrame.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::bench {
namespace {

using drive::Failure;
using drive::Player;

constexpr size_t kTeamSize = 5;
constexpr size_t kFramesPerRound = 60;
constexpr int kBareFramesPerRound = 6;
constexpr int kSettlingBattles = 5;
constexpr float kLongestBattleSeconds = 600.0f;

// Drawn or not, the same seed gives the same fight.
class ArenaBattle {
public:
    // Logs in, loads the battle under two clocks, checks the teams and turns on automatic play. A
    // failed check throws, so no measurement is taken of a different kind of battle.
    explicit ArenaBattle(Player& player) {
        RunScript(player, "login veteran");
        const double threadBefore = ThreadMilliseconds();
        _loadMilliseconds = MillisecondsOf([&] { RunScript(player, "battle arena"); });
        _loadThreadMilliseconds = ThreadMilliseconds() - threadBefore;
        if (_battle->Side(true).size() != kTeamSize || _battle->Side(false).size() != kTeamSize) {
            throw Failure("the battle is not five against five");
        }
        // The panel shows that automatic play is on already, and a tap would then turn it off.
        if (!drive::IsShown("_autoButtonEffectPanel")) {
            player.Tap("Button_Auto");
        }
        // Read last, so that GameSeconds leaves out the login and the loading.
        _startSeconds = Time::Now();
    }

    bool IsOver() const { return _battle->IsOutcomeSent(); }
    double GameSeconds() const { return Time::Now() - _startSeconds; }
    // From the tap that starts it to its first frame of play.
    double LoadMilliseconds() const { return _loadMilliseconds; }
    // The main thread's processor time in that while, which the machine's load hardly moves.
    double LoadThreadMilliseconds() const { return _loadThreadMilliseconds; }

    // Call it after every step.
    void CountSkills() {
        const bool isCasting = std::ranges::any_of(
            _battle->Everyone(), [](const Fighter* fighter) { return fighter->IsInState(CharacterStateType::eSkill); });
        // Counts the frames where casting begins. Idle, cast, cast, idle, cast makes 2; casts of
        // several fighters that overlap count as one.
        _skills += isCasting && !_wasCasting;
        _wasCasting = isCasting;
    }

    int Skills() const {
        // A fight without skills would make the frame figures look better than play does, so it
        // fails instead of being reported.
        if (_skills == 0) {
            throw Failure("nobody used a skill");
        }
        return _skills;
    }

private:
    // A reference to the handle itself, bound before the constructor's body loads the battle, so
    // it sees the manager that is set later.
    const Handle<BattleManager>& _battle = BattleManager::Instance;
    double _startSeconds = 0.0;
    double _loadMilliseconds = 0.0;
    double _loadThreadMilliseconds = 0.0;
    int _skills = 0;
    bool _wasCasting = false;
};

double HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    // The first number is what is allocated within the heap, the second what is mapped separately
    // for large blocks. Memory that was freed but is kept by the allocator is not counted.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0;
}

// Neither an empty stamina bar nor a full box may end the repeating.
void Replenish(Player& player) {
    player.GetServer().EditAccount([](server::Request& request) {
        server::Account& account = request.account;
        account.energy.pp.count = account.energy.pp.max;
        // Room is set relative to what is held, 45 for 40 heroes, so it has to be renewed before
        // each battle as the rewards pile up.
        account.heroCapacity = static_cast<int16_t>(account.heroes.size() + kTeamSize);
        account.itemCapacity = static_cast<int16_t>(account.items.size() + kTeamSize);
    });
}

// Plays on until the next battle has loaded. Some frames are drawn, so that what drawing keeps is counted too.
void PlayToNextBattle(Player& player) {
    constexpr int kStepsPerDrawing = 120;
    // Besides answering, it draws whenever the frame count is a multiple of 120, so the waits
    // below draw as they poll.
    const auto isLoading = [&player] {
        if (Time::FrameCount() % kStepsPerDrawing == 0) {
            player.Draw();
        }
        return LoadingUI::Instance->IsShown();
    };
    // The loading check comes first, so the battle manager is not asked while a battle is loading.
    player.Until([&] { return !isLoading() && BattleManager::Instance->IsOutcomeSent(); }, "a wave ends",
                 kLongestBattleSeconds);
    // The loading screen has to be seen before its end is awaited; otherwise the last wait could
    // pass at once, with the old battle still up.
    player.Until([&] { return isLoading(); }, "the next battle loads", kLongestBattleSeconds);
    player.UntilShown("_skillSlotPanel");
    player.Until([&] { return !isLoading(); }, "the next battle starts");
}

}  // namespace

void MeasureDrawnBattle(const Effort& effort, Report& report) {
    Player player({.sound = true});
    player.SetDrawing(true);
    ArenaBattle battle(player);
    const BareFrame bareFrame;

    Samples frames;
    Samples processor;
    Samples mainThread;
    int framesMakingGlyphs = 0;
    Samples logic;
    Samples bare;
    // Ends with the battle or after the allotted game time, whichever comes first. The clocks are
    // read just before and after each step, so counting skills and drawing bare frames stay out of
    // the samples.
    while (!battle.IsOver() && battle.GameSeconds() < effort.drawnBattleSeconds) {
        const double inGlBefore = MillisecondsInGl();
        const double processorBefore = ProcessMilliseconds();
        const double threadBefore = ThreadMilliseconds();
        const int64_t glyphsBefore = Service<Fonts>().RasterizedCount();
        const double milliseconds = MillisecondsOf([&] { player.Step(); });
        processor.Add(ProcessMilliseconds() - processorBefore);
        mainThread.Add(ThreadMilliseconds() - threadBefore);
        // Adds one for a frame that made glyphs, however many it made.
        framesMakingGlyphs += Service<Fonts>().RasterizedCount() != glyphsBefore;
        frames.Add(milliseconds);
        // What remains of the step without the time spent in GL: a step of 9 ms with 6 ms in GL
        // gives 3 ms.
        logic.Add(milliseconds - (MillisecondsInGl() - inGlBefore));
        battle.CountSkills();
        // After every 60th battle frame come 6 bare ones, so both kinds are sampled over the same
        // stretch of time and a change in the machine's load touches both.
        for (int i = 0; frames.Count() % kFramesPerRound == 0 && i < kBareFramesPerRound; ++i) {
            bare.Add(MillisecondsOf([&] { bareFrame.Draw(); }));
        }
    }
    const double megabytes = PeakMegabytes("self");
    const double bareMegabytes = Launch("fivefold-bare").peakMegabytes;

    // Divided by the bare frame, the figure depends less on the machine: 6 ms over 2 ms gives 3.
    report.Add(Figure::kFrame, frames.Median() / bare.Median(),
               fmt::format("{:.2f} ms over {:.2f} ms; {} frames, {} skills", frames.Median(), bare.Median(),
                           frames.Count(), battle.Skills()));
    // Measured against the battle's own median, so it tells how uneven the frames are and not how
    // slow.
    report.Add(Figure::kHitch, frames.Percentile(99) / frames.Median(),
               fmt::format("{:.2f} ms, worst {:.1f} ms; the bare frame's own ratio is {:.2f}; processor time {:.1f} ms "
                           "at 99%, {:.1f} ms median, of the main thread {:.2f} and {:.2f} ms; {} frames made glyphs; "
                           "loaded in {:.0f} ms, {:.0f} ms of the main thread",
                           frames.Percentile(99), frames.Percentile(100), bare.Percentile(99) / bare.Median(),
                           processor.Percentile(99), processor.Median(), mainThread.Percentile(99), mainThread.Median(),
                           framesMakingGlyphs, battle.LoadMilliseconds(), battle.LoadThreadMilliseconds()));
    // The mean, unlike the median, lets rare expensive frames weigh in.
    report.Add(Figure::kLogic, logic.Mean() / bare.Median(),
               fmt::format("{:.3f} ms a frame on average, median {:.3f} ms", logic.Mean(), logic.Median()));
    report.Add(Figure::kMemory, megabytes / bareMegabytes,
               fmt::format("{:.0f} MB, stand-in server included, over {:.0f} MB", megabytes, bareMegabytes));
}

void MeasureUndrawnBattles(const Effort& effort, Report& report) {
    Samples speeds;
    double gameSeconds = 0.0;
    for (int count = 0; count < effort.undrawnBattles; ++count) {
        Player player;
        const ArenaBattle battle(player);
        // Only the fight is timed, as the battle was loaded by the constructor. 120 game seconds
        // played in 4,000 ms make a speed of 30.
        const double milliseconds = MillisecondsOf(
            [&] { player.Until([&] { return battle.IsOver(); }, "the battle ends", kLongestBattleSeconds); });
        gameSeconds = battle.GameSeconds();
        speeds.Add(gameSeconds * 1000.0 / milliseconds);
    }
    report.Add(Figure::kSpeedUp, speeds.Median(), fmt::format("the whole battle of {:.0f} game seconds", gameSeconds));
}

// Repeats a stage in one running game and compares the heap after the last battle with the heap
// after the fifth, by when first-time allocations have had a chance to settle. It needs more than
// five battles to have a span to compare.
void MeasureGrowth(const Effort& effort, Report& report) {
    Player player;
    RunScript(player, "login veteran");
    Replenish(player);
    RunScript(player, R"(
        tap Button_Battle
        tap Button_Stage1
        wait 0.3
        tap _toggle_3x
        tap _toggle_AutoRestart
        tap Button_BattleStart
        until shown _skillSlotPanel)");

    double settled = 0.0;
    for (int fought = 1; fought <= effort.repeatedBattles; ++fought) {
        Replenish(player);
        PlayToNextBattle(player);
        if (fought == kSettlingBattles) {
            settled = HeapKilobytes();
        }
    }
    const double last = HeapKilobytes();
    report.AddWorst(
        Figure::kGrowth, (last / settled - 1.0) * 100.0,
        fmt::format("{:+.0f} kB on {:.0f} kB after {} battles", last - settled, settled, effort.repeatedBattles));
}

}  // namespace ff::bench
