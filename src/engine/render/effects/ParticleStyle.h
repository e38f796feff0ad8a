// What an emitter sends out, and when. docs/rendering.md explains each value.
#pragma once

#include <vector>

#include "engine/render/effects/Shapes.h"

namespace ff {

class Attributes;

struct ParticleStyle {
    enum class Facing { kCamera, kVelocity, kGround, kUpright, kLocal };

    Shape shape = Shape::kGlow;
    Facing facing = Facing::kCamera;
    bool additive = true;
    float lift = 0.0f;

    // Sent out together at the start, and again after each duration when looping.
    int burst = 0;
    float rate = 0.0f;
    float delay = 0.0f;
    // For a style that does not loop, also when the steady stream stops.
    float duration = 1.0f;
    bool loop = false;
    // Starts the clock at the longest life, which overrides the delay.
    bool prewarm = false;
    bool realTime = false;

    // Ranges.
    Vec2 life{1.0f};
    Vec2 speed{0.0f};
    Vec2 size{0.5f};
    Vec2 angle{0.0f};
    Vec2 spin{0.0f};

    float aspect = 1.0f;
    // Neither is ever empty.
    std::vector<float> grow{1.0f};
    std::vector<Vec4> colors{{1, 1, 1, 1}, {1, 1, 1, 0}};

    Vec3 direction{0.0f, 1.0f, 0.0f};
    // Degrees away from the direction: 0 is a straight line, 180 the whole sphere.
    float spread = 180.0f;
    bool radial = false;
    float radius = 0.0f;
    Vec3 box{0.0f};
    float gravity = 0.0f;
    float drag = 0.0f;
    float orbit = 0.0f;
    bool trail = false;

    void Read(const Attributes& attributes);
    // Takes the larger end, so a range may be given either way round.
    float LongestLife() const { return std::max(life.x, life.y); }
};

}  // namespace ff
