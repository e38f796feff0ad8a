// An animation: keyed values for named objects, and events at moments along the way. Shared, and never changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Channel.h"
#include "engine/anim/Ease.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace ff {

struct ClipTrack {
    // A descendant of the player's object; empty for that object.
    std::string target;
    Channel channel = Channel::kPosition;
    // From each key to the next.
    Ease ease = Ease::kLinear;
    // At least one, in ascending order, each with its value.
    std::vector<float> times;
    std::vector<Vec4> values;

    Vec4 Sample(float time) const;
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;
    Argument argument;
};

struct Clip {
    std::string name;
    float length = 0.0f;
    bool loops = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    // For whoever makes a clip: puts the events in order and, unless a length is set, works it out.
    void Finish();
};

using Clips = std::vector<std::shared_ptr<const Clip>>;

// The clips of a clip file (.xml) or a model (.glb), read once. Empty, and logged, when the file is damaged.
const Clips& LoadClips(const Asset& file);
// The clip that is named like its file, else the first. Null when there is none or the file is none.
std::shared_ptr<const Clip> LoadClip(const Asset& file);

}  // namespace ff
