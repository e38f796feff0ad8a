/*
 * Writes a clip's values into objects and remembers what was there before. Begin binds the clip's
 * tracks to entries in `_values` and notes the starting values, and Apply then writes each entry,
 * blending by weight. Entries that the clip doesn't drive are led back to their rest value.
 */
#include "engine/anim/Pose.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace ff {
namespace {

// The root's own name changes with the game's whims, so it is never matched.
Object* FindTarget(Object& root, const std::string& name) {
    if (name.empty()) {
        return &root;
    }
    for (const auto& child : root.Children()) {
        if (Object* found = child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void Pose::Begin(const std::shared_ptr<const Clip>& clip, Object& root) {
    // Targets are looked up only the first time a clip begins. A track that found none then stays
    // unbound.
    const auto [binding, fresh] = _bindings.try_emplace(clip);
    if (fresh) {
        binding->second = Bind(*clip, root);
    }
    // Runs after Bind, so that entries it has just added get their starting value too.
    for (Value& value : _values) {
        value.track = nullptr;
        if (value.object) {
            value.found = ReadChannel(*value.object, value.channel);
        }
    }
    for (size_t i = 0; i < clip->tracks.size(); ++i) {
        if (const int place = binding->second[i]; place >= 0) {
            _values[place].track = &clip->tracks[i];
        }
    }
}

void Pose::Apply(float time, float weight) {
    // By index: showing an object runs handlers, which may start another clip.
    for (size_t i = 0; i < _values.size(); ++i) {
        Value& value = _values[i];
        Object* object = value.object;
        // Once back at rest, a value is no longer written, which leaves it free for other code to
        // change.
        if (!object || (!value.track && value.atRest)) {
            continue;
        }
        const Vec4 goal = value.track ? value.track->Sample(time) : value.rest;
        // Set before the write, because handlers run by WriteChannel may grow `_values` and leave
        // this reference dangling.
        value.atRest = !value.track && weight >= 1.0f;
        WriteChannel(*object, value.channel,
                     weight < 1.0f ? BlendChannel(value.channel, value.found, goal, weight) : goal);
    }
}

void Pose::CopyFrom(const Pose& original, const CopyMap& map) {
    *this = original;
    for (Value& value : _values) {
        value.object = map(value.object);
    }
}

std::vector<int> Pose::Bind(const Clip& clip, Object& root) {
    std::vector<int> places;
    for (const ClipTrack& track : clip.tracks) {
        Object* object = FindTarget(root, track.target);
        if (!object) {
            Log::Fault("The clip {} finds no \"{}\" below {}", clip.name, track.target, root.Path());
            places.push_back(-1);
            continue;
        }
        // Clips that drive the same channel of an object share one entry, so `rest` stays the
        // value from before the first of them.
        const auto known = std::ranges::find_if(
            _values, [&](const Value& value) { return value.object == object && value.channel == track.channel; });
        // For an unknown value this is the current size, which is the place that push_back is
        // about to fill.
        places.push_back(static_cast<int>(known - _values.begin()));
        if (known == _values.end()) {
            _values.push_back({object, track.channel, ReadChannel(*object, track.channel)});
        }
    }
    return places;
}

}  // namespace ff
