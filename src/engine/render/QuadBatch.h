// Draws textured quads in the order given, in as few GL calls as that order allows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/GpuName.h"

namespace ff {

class Gpu;
class Texture;

struct QuadCorner {
    Vec3 position;  // In the world.
    Vec2 uv;
    Color color;
};

// Corners in order around the edge, either way round. Repeat one to draw a triangle.
using Quad = std::array<QuadCorner, 4>;

struct QuadStyle {
    // Null draws the plain colour. It must outlive the camera's drawing.
    const Texture* texture = nullptr;
    // Mixing additive and normal quads costs nothing; a change of texture or greyscale starts a new GL call.
    bool additive = false;
    bool greyscale = false;
};

class QuadBatch {
public:
    explicit QuadBatch(Gpu& gpu);

    void Add(const Quad& quad, const QuadStyle& style);

    // For the renderer: how the quads that follow are projected, and whether solid things hide them.
    void Begin(const Mat4& worldToClip, bool depthTested);
    void Flush();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };

    void CreateBuffers();

    Gpu& _gpu;
    std::vector<Vertex> _vertices;
    QuadStyle _style;
    Mat4 _worldToClip{1.0f};
    bool _depthTested = false;
    GpuName _layout;
    GpuName _corners;
    GpuName _indices;
};

}  // namespace ff
