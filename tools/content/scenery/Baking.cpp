/*
 * Sculpts a place or a prop into faces and groups them by finish and slice, so that each group
 * becomes one mesh of a GlbFile. For a place, solid faces turned away from all the eyes are
 * dropped, and light and haze are worked into the corner colours before the grouping. A prop skips
 * both, and its solid faces keep a lit finish unless they glow.
 */
#include "tools/content/scenery/Baking.h"

#include "tools/content/sculpt/Sculptor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ff::builder {
namespace {

constexpr float kSliceWidth = 8.0f;
// Farther off than this everything is in view, and slices would only add draw calls.
constexpr float kBackdropZ = 16.0f;

struct Climate {
    Vec3 sun;
    Vec3 light;
    Vec3 shade;
    Vec3 haze;
    // The z at which the haze begins, and the z at which it is thickest.
    Vec2 hazeRange;

    static Climate Of(const Element& place) {
        const auto color = [&](const std::string& name) { return Vec3(Chisel().Colors(place, name).front()); };
        return {glm::normalize(place.Vector("sun", Vec3(-0.45f, 0.75f, -0.5f))), color("light"), color("shade"),
                color("haze"), place.Points<2>("hazeRange").front()};
    }
};

// The light fades in a straight line to nothing at the lamp's reach. With a reach of 10 and a
// distance of 5, a surface side-on to the lamp gets 0.5 * 0.4 = 0.2 of the lamp's colour.
Vec3 LampLight(const Corner& corner, const Lamp& lamp) {
    const Vec3 towards = lamp.position - corner.position;
    // The lower limit keeps the divisions by distance away from zero when a corner sits on the
    // lamp.
    const float distance = std::max(glm::length(towards), 0.01f);
    const float nearness = std::max(0.0f, 1.0f - distance / lamp.reach);
    // Some of the light wraps round, as if it had bounced.
    const float facing = std::max(0.0f, glm::dot(corner.normal, towards / distance) * 0.6f + 0.4f);
    return lamp.color * nearness * facing;
}

void Shade(Corner& corner, const Climate& climate, const std::vector<Lamp>& lamps) {
    constexpr float kThickestHaze = 0.8f;
    // A dot product of 0.3 is halfway from -0.25 to 0.85, so there shade and light mix evenly.
    Vec3 light =
        glm::mix(climate.shade, climate.light, glm::smoothstep(-0.25f, 0.85f, glm::dot(corner.normal, climate.sun)));
    for (const Lamp& lamp : lamps) {
        light += LampLight(corner, lamp);
    }
    // With a hazeRange of 10 to 30, a corner at z 20 gets 0.8 * 0.5 = 0.4 of haze. Alpha passes
    // through unchanged, as FinishOf still has to read it.
    const float depth = (corner.position.z - climate.hazeRange.x) / (climate.hazeRange.y - climate.hazeRange.x);
    const float haze = kThickestHaze * std::clamp(depth, 0.0f, 1.0f);
    corner.color = Vec4(glm::mix(Vec3(corner.color) * light, climate.haze, haze), corner.color.a);
}

bool IsSeeThrough(const Face& face) {
    return std::ranges::any_of(face.corners, [](const Corner& corner) { return corner.color.a < 1.0f; });
}

Finish FinishOf(const Face& face, Finish solid) {
    if (IsSeeThrough(face)) {
        return face.glows ? Finish::kAdditive : Finish::kSeeThrough;
    }
    return face.glows ? Finish::kBaked : solid;
}

using Slices = std::map<std::pair<Finish, int>, Surface>;

GlbFile FileOf(Slices slices) {
    GlbFile file;
    for (auto& [key, surface] : slices) {
        file.meshes.push_back({fmt::format("Slice{}", file.meshes.size()), std::move(surface), key.first});
    }
    return file;
}

}  // namespace

GlbFile BakePlace(const Recipes& recipes, const Element& place) {
    Sculptor sculptor(recipes);
    sculptor.SculptChildren(place, {});
    const Climate climate = Climate::Of(place);
    const std::vector<Vec3> eyes = place.Points<3>("eyes");

    Slices slices;
    for (Face& face : sculptor.Result()) {
        const Vec3 middle = face.Middle();
        const auto sees = [&](Vec3 eye) { return glm::dot(face.Normal(), eye - middle) > 0.0f; };
        // See-through faces stay whichever way they are turned, because their material is drawn
        // from both sides.
        if (!IsSeeThrough(face) && std::ranges::none_of(eyes, sees)) {
            continue;
        }
        if (!face.glows) {
            std::ranges::for_each(face.corners, [&](Corner& corner) { Shade(corner, climate, sculptor.Lamps()); });
        }
        constexpr int kBackdropSlice = 1000;
        // Rounding down keeps the slices equally wide around zero: x -3 falls in slice -1 and x 5
        // in slice 0, where a plain cast would put both in 0.
        const int slice = middle.z > kBackdropZ ? kBackdropSlice : static_cast<int>(std::floor(middle.x / kSliceWidth));
        slices[{FinishOf(face, Finish::kBaked), slice}].push_back(face);
    }
    return FileOf(std::move(slices));
}

GlbFile BakeProp(const Recipes& recipes, const Element& prop) {
    Sculptor sculptor(recipes);
    sculptor.SculptChildren(prop, {});
    Slices slices;
    for (const Face& face : sculptor.Result()) {
        // Everything shares slice 0, so a prop has at most one mesh per finish.
        slices[{FinishOf(face, Finish::kLit), 0}].push_back(face);
    }
    return FileOf(std::move(slices));
}

}  // namespace ff::builder
