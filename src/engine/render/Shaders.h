// The GL programs: one source for quads and one for meshes, each built with just the features that a drawing needs.
#pragma once

namespace ff {

enum ShaderFeature : unsigned {
    kShadeTextured = 1 << 0,
    kShadeGreyscale = 1 << 1,  // Quads only.
    kShadeMesh = 1 << 2,
    kShadeRim = 1 << 3,
    kShadeOneJoint = 1 << 4,
    kShadeFourJoints = 1 << 5,
};

inline constexpr unsigned kShaderVariants = 1 << 6;
inline constexpr int kMostJoints = 64;

enum VertexSlot : unsigned { kSlotPosition, kSlotUv, kSlotColor, kSlotNormal, kSlotJoints, kSlotWeights, kSlotOutline };

// A program and the locations of its uniforms.
struct Program {
    unsigned id = 0;
    int worldToClip = -1;
    int placement = -1;
    int look = -1;
    int lighting = -1;
};

Program BuildProgram(unsigned features);

}  // namespace ff
