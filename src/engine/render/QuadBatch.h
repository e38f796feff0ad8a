// Draws textured quads in the order given, in as few GL calls as that order allows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/GpuName.h"

namespace ff {

class DrawList;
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
    // Null draws the plain colour. It must outlive the picture's drawing.
    const Texture* texture = nullptr;
    // Mixing additive and normal quads costs nothing; a change of texture or greyscale starts a new GL call.
    bool additive = false;
    bool greyscale = false;
    // Every pixel of the texture that the quad shows has full alpha, though others may not.
    bool opaque = false;
};

class QuadBatch {
public:
    // The GL calls go into the list.
    QuadBatch(Gpu& gpu, DrawList& list);

    void Add(const Quad& quad, const QuadStyle& style);

    // For the renderer: how the quads that follow are projected, and whether solid things hide them.
    void Begin(const Mat4& worldToClip, bool depthTested);
    void Flush();
    // Starts a new picture. The vertices are kept until its list has run or been dropped.
    void BeginPicture();
    // While this is on, an opaque quad that fills the whole view hides everything drawn before it. That holds while
    // the view is the whole picture and nothing clips it.
    void SetCovering(bool covering) { _covering = covering; }

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
    };
    struct Batch {
        size_t first;
        size_t count;
        const Texture* texture;
        unsigned features;
        Mat4 worldToClip;
        bool depthTested;
    };

    bool Hides(const Quad& quad, const QuadStyle& style) const;
    void Send(const Batch& batch);
    void CreateBuffers();

    Gpu& _gpu;
    DrawList& _list;
    // Of the whole picture; the current batch starts at `_batchStart`.
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    size_t _batchStart = 0;
    QuadStyle _style;
    Mat4 _worldToClip{1.0f};
    bool _depthTested = false;
    bool _covering = false;
    GpuName _layout;
    GpuName _corners;
    GpuName _indices;
};

}  // namespace ff
