// The values that a clip player has taken charge of: what they were before, and where a cross-fade started from.
#pragma once

#include <map>

#include "engine/anim/Clip.h"

namespace ff {

class Pose {
public:
    // Turns to a clip, whose targets are looked for below the root. Values it leaves out go back to what they were.
    void Begin(const std::shared_ptr<const Clip>& clip, Object& root);
    // Writes the clip's values at that time; below a weight of 1, blended with those that Begin found.
    void Apply(float time, float weight);

    bool IsEmpty() const { return _values.empty(); }
    void CopyFrom(const Pose& original, const CopyMap& map);

private:
    struct Value {
        Handle<Object> object;
        Channel channel;
        Vec4 rest;
        Vec4 found;
        const ClipTrack* track = nullptr;
        bool atRest = true;
    };

    // For each track, its place in `_values`, or -1.
    std::vector<int> Bind(const Clip& clip, Object& root);

    std::vector<Value> _values;
    std::map<std::shared_ptr<const Clip>, std::vector<int>> _bindings;
};

}  // namespace ff
