// The first frame of every page and pop-up of the lobby: the frame in which the tap that opens it lets go.
#include "tools/bench/Measures.h"
#include "tools/bench/Pages.h"
#include "tools/bench/Samples.h"
#include "tools/bench/bare/BareFrame.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace ff::bench {
namespace {

using drive::Player;

// Each visit adds one sample to its page and this many to the bare side: 3 rounds over 10 pages
// that open give 3 samples a page and 120 bare ones.
constexpr int kBareFramesPerOpening = 4;

}  // namespace

// Takes the page with the longest median first frame and reports that median over the bare
// frame's. One player serves the whole run, so each visit must end in the main lobby, where the
// next way starts.
void MeasureOpening(const Effort& effort, Report& report) {
    Player player;
    RunScript(player, "login veteran");
    player.Draw();
    const BareFrame bareFrame;

    const std::span<const PageWay> pages = LobbyPages();
    std::vector<Samples> firstFrames(pages.size());
    Samples bare;
    for (int round = 0; round < effort.listRounds; ++round) {
        for (size_t i = 0; i < pages.size(); ++i) {
            // Nothing was pressed for an absent page, so there is nothing to let go of.
            if (!PressTowards(player, pages[i])) {
                continue;
            }
            // Only the frame that opens the page is drawn, which also keeps the round short.
            player.SetDrawing(true);
            firstFrames[i].Add(MillisecondsOf([&] { LetGo(player, pages[i]); }));
            player.SetDrawing(false);
            for (int frame = 0; frame < kBareFramesPerOpening; ++frame) {
                bare.Add(MillisecondsOf([&] { bareFrame.Draw(); }));
            }
            // Waits outside the timing, so that further steps until the page shows stay out of its
            // sample.
            ExpectOpened(player, pages[i]);
            RunScript(player, "wait 0.5");
            Leave(player, pages[i]);
        }
    }

    // An index past the end stands for no page yet.
    size_t slowest = pages.size();
    size_t opened = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        // Median() throws on empty samples, as a page absent in every round has.
        if (firstFrames[i].Count() == 0) {
            continue;
        }
        ++opened;
        fmt::print(stderr, "  {:<26} {:7.2f} ms\n", pages[i].tap, firstFrames[i].Median());
        if (slowest == pages.size() || firstFrames[i].Median() > firstFrames[slowest].Median()) {
            slowest = i;
        }
    }
    if (slowest == pages.size()) {
        throw drive::Failure("no page opened");
    }
    const Samples& worst = firstFrames[slowest];
    report.Add(Figure::kOpen, worst.Median() / bare.Median(),
               fmt::format("{}: {:.1f} ms over {:.2f} ms; {} pages, the worst single frame {:.1f} ms",
                           pages[slowest].tap, worst.Median(), bare.Median(), opened, worst.Percentile(100)));
}

}  // namespace ff::bench
