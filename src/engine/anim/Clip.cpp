/*
 * Samples a track by blending the two keys around a moment, and brings a newly made clip into
 * order before it is shared.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

namespace ff {

Vec4 ClipTrack::Sample(float time) const {
    if (time <= times.front()) {
        return values.front();
    }
    if (time >= times.back()) {
        return values.back();
    }
    // Finds the first key later than the time, so of several keys at one time the last begins the
    // step, and the division below never meets zero.
    const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    const float fraction = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return BlendChannel(channel, values[next - 1], values[next], Eased(ease, fraction));
}

void Clip::Finish() {
    // A loop of no length would never use up a frame's time.
    constexpr float kShortestLoopSeconds = 0.01f;

    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    if (length <= 0.0f) {
        for (const ClipTrack& track : tracks) {
            length = std::max(length, track.times.back());
        }
    }
    // Even a set length grows to reach the last event: 1.0 with an event at 1.5 becomes 1.5.
    length = std::max({length, events.empty() ? 0.0f : events.back().time, loops ? kShortestLoopSeconds : 0.0f});
}

}  // namespace ff
