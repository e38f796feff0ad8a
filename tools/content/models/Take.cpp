/*
 * Turns the keys of a style's motions into sampled poses, and those into the tracks of a clip. A
 * Style follows its chain of bases once and keeps the stance it finds; a Take starts from that
 * stance and appends poses and times in step, each movement beginning where the last one ended. An
 * event gets the time reached so far, so it must be raised after the movement it belongs to. Clip
 * changes nothing in the take, so one take can give clips for several sizes.
 */
#include "tools/content/models/Take.h"

#include <algorithm>
#include <cmath>

namespace ff::builder {
namespace {

// A value that starts with "+" is added to the base, and any other replaces it.
Vec3 Posed(const Element& key, const std::string& name, Vec3 base, Vec3 signs = Vec3(1.0f)) {
    if (!key.Has(name)) {
        return base;
    }
    // With a base of (10, 0, 0), "+5 0 0" gives (15, 0, 0) and "5 0 0" gives (5, 0, 0). The signs
    // touch only the key's own value, as the base already belongs to this side.
    return key.Vector(name) * signs + (key.Text(name).starts_with('+') ? base : Vec3(0.0f));
}

Pose ReadPose(const Element& key, Pose pose) {
    key.Allow(
        "in ease hit sound effect shake move stretch size eyes Body Hips Chest Head Eyes Jaw Tail "
        "Arms ArmR ArmL Hands HandR HandL Legs LegR LegL Wings WingR WingL");
    for (int bone = 0; bone < kBoneCount; ++bone) {
        const std::string name(kBones[bone].name);
        // "Arms" poses both, the left mirroring the right.
        if (bone >= kArmR) {
            // Mirroring left to right keeps a turn about x and reverses those about y and z:
            // "Arms" of "10 20 30" turns the left arm by (10, -20, -30). This relies on Bone
            // holding nothing but left and right pairs from kArmR on.
            const Vec3 signs = name.ends_with('L') ? Vec3(1, -1, -1) : Vec3(1.0f);
            pose.turns[bone] = Posed(key, name.substr(0, name.size() - 1) + "s", pose.turns[bone], signs);
        }
        // The bone's own name comes second, so "ArmL" replaces what "Arms" gave or, with a "+",
        // adds to it. It is not mirrored.
        pose.turns[bone] = Posed(key, name, pose.turns[bone]);
    }
    // The move is added to that of the pose passed in, while the three numbers below replace
    // theirs.
    pose.move += key.Vector("move");
    pose.stretch = key.Number("stretch", pose.stretch);
    pose.size = key.Number("size", pose.size);
    pose.eyesOpen = key.Number("eyes", pose.eyesOpen);
    return pose;
}

Pose Mix(const Pose& from, const Pose& to, float share) {
    Pose pose;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        // Mixing degrees rather than quaternions lets a turn from 0 to 360 go all the way round;
        // as quaternions the two ends would be the same rotation.
        pose.turns[bone] = from.turns[bone] + (to.turns[bone] - from.turns[bone]) * share;
    }
    pose.move = from.move + (to.move - from.move) * share;
    pose.stretch = std::lerp(from.stretch, to.stretch, share);
    pose.size = std::lerp(from.size, to.size, share);
    pose.eyesOpen = std::lerp(from.eyesOpen, to.eyesOpen, share);
    return pose;
}

float Eased(const std::string& ease, float share) {
    if (ease == "in") {
        return share * share;
    }
    if (ease == "out") {
        return share * (2.0f - share);
    }
    // Any other word, and none at all, gives a soft start and end. At a share of 0.25, "in" gives
    // 0.06, "out" 0.44, "linear" 0.25 and this 0.16.
    return ease == "linear" ? share : glm::smoothstep(0.0f, 1.0f, share);
}

Quat LocalRotation(const Pose& pose, int bone) {
    Quat rotation = FromEuler(pose.turns[bone]);
    if (bone == kHandR || bone == kHandL) {
        // Undoes the turns of the bones between body and hand, so that only the body's own turn
        // still carries the hand along. The chain is written out here and must match the parents
        // in kBones.
        const Quat arm =
            FromEuler(pose.turns[kHips]) * FromEuler(pose.turns[kChest]) * FromEuler(pose.turns[kBones[bone].parent]);
        rotation = glm::inverse(arm) * rotation;
    }
    return glm::normalize(rotation);
}

GlbTrack RotationTrack(const std::vector<Pose>& poses, int bone) {
    GlbTrack track{bone, GlbTrack::Property::kRotation};
    for (const Pose& pose : poses) {
        const Quat rotation = LocalRotation(pose, bone);
        const Vec4 value(rotation.x, rotation.y, rotation.z, rotation.w);
        // A quaternion and its negative are the same rotation, but blending between neighbours of
        // opposite sign would swing the long way. After (0, 0, 0, 1), a value of (0, 0, 0, -1) is
        // stored negated.
        const bool longWayRound = !track.values.empty() && glm::dot(value, track.values.back()) < 0.0f;
        track.values.push_back(longWayRound ? -value : value);
    }
    return track;
}

}  // namespace

Style::Style(const Recipes& recipes, const Element& figure) : _lineage{recipes.Named("Style", figure, "style")} {
    constexpr size_t kLongestLineage = 8;
    while (_lineage.back().Has("base")) {
        // A chain of eight styles is accepted if the eighth has no base.
        if (_lineage.size() == kLongestLineage) {
            _lineage.back().Refuse("its bases go round in a circle");
        }
        _lineage.push_back(recipes.Named("Style", _lineage.back(), "base"));
    }
    for (const Element& style : _lineage) {
        // The nearest style with a stance supplies all of it; stances further down the chain are
        // not mixed in.
        if (const auto stances = style.Children("Stance"); !stances.empty()) {
            _stance = ReadPose(stances.front(), {});
            break;
        }
    }
}

Element Style::Motion(const std::string& name) const {
    for (const Element& style : _lineage) {
        for (const Element& motion : style.Children("Motion")) {
            // A motion can list several names. One without keys is passed over, and the search
            // goes on to the bases.
            if (std::ranges::count(motion.Words("name"), name) > 0 && !motion.Children().empty()) {
                return motion;
            }
        }
    }
    _lineage.front().Refuse("it has no motion " + name);
}

Take::Take(const Style& style) : _style(style), _poses{style.Stance()} {}

Take& Take::Play(const std::string& motion, const std::string& hitEvent) {
    const Element recipe = _style.Motion(motion);
    _loops = recipe.Flag("loop");
    if (_loops) {
        StartLike(motion);
    }
    for (const Element& key : recipe.Children()) {
        // Each key is read on top of the stance, not of the key before, so a bone it doesn't name
        // goes back to its stance. The events below follow the movement and so fall on the moment
        // the key is reached.
        MoveTo(ReadPose(key, _style.Stance()), key.Number("in", 0.2f), key.Text("ease"));
        if (key.Has("sound")) {
            Raise("PlaySound", key.Text("sound"));
        }
        if (key.Has("effect")) {
            Raise("AddEffectFromString", key.Text("effect"));
        }
        if (key.Has("shake")) {
            Raise("PlayCameraAni", key.Text("shake"));
        }
        if (key.Flag("hit") && !hitEvent.empty()) {
            Raise(hitEvent);
        }
    }
    return *this;
}

// Replaces the poses but leaves the times alone, so it must come before any movement, while there
// is just the one time at zero.
Take& Take::StartLike(const std::string& motion) {
    // A loop's last key is also its first.
    _poses = {ReadPose(_style.Motion(motion).Children().back(), _style.Stance())};
    return *this;
}

Take& Take::Hold(float seconds) {
    _times.push_back(_times.back() + seconds);
    _poses.push_back(Pose(_poses.back()));
    return *this;
}

Take& Take::Settle(float seconds) {
    MoveTo(_style.Stance(), seconds, {});
    return *this;
}

Take& Take::Raise(std::string event, Argument argument) {
    _events.push_back({_times.back(), std::move(event), std::move(argument)});
    return *this;
}

void Take::MoveTo(Pose pose, float seconds, const std::string& ease) {
    constexpr float kDegreesPerSample = 50.0f;
    constexpr int kFewestSamples = 4;
    Pose from = _poses.back();
    // After a pirouette or a somersault the body doesn't wind back.
    for (const Bone bone : {kBody, kHips}) {
        // Leaves between -180 and 180 degrees: 370 becomes 10, and 360 becomes 0. Only the start
        // of the new movement changes, and by whole turns, so the figure doesn't jump.
        from.turns[bone] -= 360.0f * glm::round(from.turns[bone] / 360.0f);
    }
    float widest = 0.0f;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        widest = std::max(widest, glm::distance(from.turns[bone], pose.turns[bone]));
    }

    // Blending between two samples takes the shorter way round, so a wide turn needs samples in
    // between: 360 degrees give 7 + 2 = 9, about 40 degrees apart. The minimum keeps the easing
    // visible in small movements.
    const int samples = std::max(kFewestSamples, static_cast<int>(widest / kDegreesPerSample) + 2);
    const float start = _times.back();
    for (int sample = 1; sample <= samples; ++sample) {
        const float share = static_cast<float>(sample) / static_cast<float>(samples);
        _times.push_back(start + seconds * share);
        _poses.push_back(Mix(from, pose, Eased(ease, share)));
    }
}

GlbClip Take::Clip(std::string name, const Skeleton& skeleton, float size) const {
    // At size 2 everything lasts 1.23 times as long. Events are slowed by the same factor as the
    // samples, or they would drift off their keys.
    const float slowness = std::pow(size, 0.3f);
    GlbClip clip{std::move(name), _loops, _times, {}, _events};
    for (float& time : clip.times) {
        time *= slowness;
    }
    for (GlbEvent& event : clip.events) {
        event.seconds *= slowness;
    }

    GlbTrack move{kBody, GlbTrack::Property::kPosition};
    GlbTrack stretch{kBody, GlbTrack::Property::kScale};
    GlbTrack blink{kEyes, GlbTrack::Property::kScale};
    for (const Pose& pose : _poses) {
        // Keeps the volume: a stretch of 4 gives a girth of 0.5, and 0.5 * 4 * 0.5 is 1. The
        // stretch must be above zero.
        const float girth = 1.0f / std::sqrt(pose.stretch);
        move.values.emplace_back(skeleton.Offset(kBody) + pose.move * size, 0.0f);
        stretch.values.emplace_back(Vec3(girth, pose.stretch, girth) * pose.size, 0.0f);
        blink.values.emplace_back(1.0f, pose.eyesOpen, 1.0f, 0.0f);
    }
    clip.tracks = {move, stretch, blink};
    for (int bone = 0; bone < kBoneCount; ++bone) {
        GlbTrack track = RotationTrack(_poses, bone);
        // A bone that never turns gets no track, which keeps the clip small.
        if (std::ranges::count(track.values, Vec4(0, 0, 0, 1)) != std::ssize(track.values)) {
            clip.tracks.push_back(std::move(track));
        }
    }
    return clip;
}

}  // namespace ff::builder
