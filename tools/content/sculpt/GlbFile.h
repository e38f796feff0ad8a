// Writes nodes, surfaces and clips as a glTF binary, by the conventions in docs/rendering.md.
#pragma once

#include "tools/content/sculpt/Surface.h"

#include <variant>

namespace ff::builder {

struct GlbNode {
    std::string name;
    // The index of an earlier node; -1 for the top level.
    int parent = -1;
    Vec3 position;
    bool isJoint = false;
};

enum class Finish {
    kSkinned,  // Lit by the scene, and carried by the joints that its faces name.
    kLit,
    kBaked,  // Shown in its own colours.
    kSeeThrough,
    kAdditive,
};

struct GlbMesh {
    std::string name;
    Surface surface;
    Finish finish = Finish::kLit;
};

struct GlbTrack {
    enum class Property { kPosition, kRotation, kScale };

    int node = 0;
    Property property = Property::kRotation;
    // One for each of the clip's times: a vector, or a quaternion as x y z w.
    std::vector<Vec4> values;
};

struct GlbEvent {
    float seconds = 0.0f;
    std::string name;
    std::variant<std::monostate, std::string, float> argument;
};

struct GlbClip {
    std::string name;
    bool loops = false;
    std::vector<float> times;
    std::vector<GlbTrack> tracks;
    std::vector<GlbEvent> events;
};

// Everything is given in the game's own axes.
struct GlbFile {
    std::vector<GlbNode> nodes;
    std::vector<GlbMesh> meshes;
    std::vector<GlbClip> clips;
    // Above 0, a blob shadow follows the first node.
    float shadowRadius = 0.0f;

    std::string Encode() const;
};

}  // namespace ff::builder
