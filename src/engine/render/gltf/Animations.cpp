// Reads clips and their events.
#include "engine/render/gltf/Document.h"

namespace ff::gltf {
namespace {

struct Path {
    std::string_view name;
    Channel channel;
    // Multiplied into every value of the track, so that clips are mirrored the same way as the
    // nodes they move.
    Vec4 mirror;
};

// A channel with any other target path is skipped by ReadClip. Scale keeps its values, because
// mirroring in x does not change a size along an axis.
constexpr Path kPaths[] = {
    {"translation", Channel::kPosition, kMirrorPoint},
    {"rotation", Channel::kRotation, kMirrorRotation},
    {"scale", Channel::kScale, Vec4(1.0f)},
};

ClipTrack ReadTrack(const Document& document, const tinygltf::AnimationSampler& sampler, const Path& path) {
    const std::vector<Vec4> times = ReadVectors(document, sampler.input);
    const std::vector<Vec4> values = ReadVectors(document, sampler.output);
    // A spline has each value between two tangents, which we do without.
    const size_t valuesEach = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    Require(values.size() == times.size() * valuesEach, "a track has the wrong number of values");

    ClipTrack track{.channel = path.channel, .ease = sampler.interpolation == "STEP" ? Ease::kStep : Ease::kLinear};
    for (size_t i = 0; i < times.size(); ++i) {
        track.times.push_back(times[i].x);
        // The halved count selects the middle of three for a spline and the only value otherwise:
        // key 2 of a spline reads value 2 * 3 + 1 = 7.
        track.values.push_back(values[i * valuesEach + valuesEach / 2] * path.mirror);
    }
    Require(std::ranges::is_sorted(track.times), "a track's keys are out of order");
    return track;
}

// A missing time reads as 0 and a missing name as empty. Only the first of text, float and int
// that is present becomes the argument.
ClipEvent ReadEvent(const tinygltf::Value& source) {
    ClipEvent event{Number(Extra(source, "time")), Extra(source, "name").Get<std::string>()};
    if (source.Has("text")) {
        event.argument = source.Get("text").Get<std::string>();
    } else if (source.Has("float")) {
        event.argument = Number(source.Get("float"));
    } else if (source.Has("int")) {
        event.argument = source.Get("int").Get<int>();
    }
    return event;
}

}  // namespace

std::shared_ptr<const Clip> ReadClip(const Document& document, const tinygltf::Animation& animation,
                                     const std::vector<std::string>& names) {
    Clip clip{animation.name, Number(Extra(animation.extras, "length")), Flag(animation.extras, "loop", false)};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const Path* path = std::ranges::find(kPaths, channel.target_path, &Path::name);
        // The path is tested first, so a channel of an unsupported kind may have any target. For
        // the rest At rejects a bad index, which makes the plain lookup below valid; an empty name
        // means that the node was left out of the model.
        if (path != std::end(kPaths) && !At(names, channel.target_node).empty()) {
            clip.tracks.push_back(ReadTrack(document, At(animation.samplers, channel.sampler), *path));
            clip.tracks.back().target = names[channel.target_node];
        }
    }
    for (const tinygltf::Value& event : Extra(animation.extras, "events").Get<tinygltf::Value::Array>()) {
        clip.events.push_back(ReadEvent(event));
    }
    clip.Finish();
    return std::make_shared<Clip>(std::move(clip));
}

}  // namespace ff::gltf
