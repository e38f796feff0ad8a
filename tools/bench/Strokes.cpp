/*
 * Drags a list by a pressed pointer in equal moves, timing each one, and turns the frames gathered
 * from a long and a short list into one ratio.
 */
#include "tools/bench/Strokes.h"

#include <fmt/format.h>

#include <cmath>

#include "tools/drive/Player.h"
#include "tools/drive/Sight.h"

namespace ff::bench {
namespace {

// A stroke of 450 points thus moves 30 points a frame.
constexpr int kFramesPerStroke = 15;
// A stroke that moves the list less than this, and shows no new rows, did not scroll it: its frames measure nothing.
constexpr float kLeastShift = 100.0f;

}  // namespace

void Stroke(drive::Player& player, std::string_view list, float distance, const ListPlace& place, Samples& frames) {
    const Vec2 start = drive::DragPoint(list);
    const auto [firstBefore, cameraBefore] = place();
    player.PressAt(start);
    for (int frame = 1; frame <= kFramesPerStroke; ++frame) {
        // Worked out from the start each time, so rounding does not build up and the last frame
        // lands on the full distance.
        const Vec2 point = start + Vec2(0.0f, distance * static_cast<float>(frame) / kFramesPerStroke);
        frames.Add(MillisecondsOf([&] { player.MoveTo(point); }));
    }
    // Read before the release, so only the drag itself counts as scrolling.
    const auto [firstAfter, cameraAfter] = place();
    if (firstAfter == firstBefore && std::abs(cameraAfter - cameraBefore) < kLeastShift) {
        throw drive::Failure("a stroke did not scroll {}: it moved by {:.0f} points", list, cameraAfter - cameraBefore);
    }
    player.Release();
}

// Only the medians make the figure; the 99th percentiles are just text. Among 90 samples that
// percentile is the largest one.
void ReportScrolling(Report& report, Figure figure, const Samples& longList, const Samples& shortList) {
    report.Add(figure, longList.Median() / shortList.Median(),
               fmt::format("{:.2f} ms over {:.2f} ms; 99th percentiles {:.1f} and {:.1f} ms", longList.Median(),
                           shortList.Median(), longList.Percentile(99), shortList.Percentile(99)));
}

}  // namespace ff::bench
