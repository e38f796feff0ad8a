// Draws textured quads as if in the order given, in few GL calls. A quad joins an earlier call of its own texture
// when nothing given between them may cover the same pixels, so that sprites from two shared pages, laid in turns,
// still take a call for each page rather than one for each change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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
    // Mixing additive and normal quads costs nothing; a change of texture or greyscale needs a GL call of its own.
    bool additive = false;
    bool greyscale = false;
    // Every pixel of the texture that the quad shows has full alpha, though others may not.
    bool opaque = false;
    // An outlined glyph in one quad. Its texture is premultiplied white where the glyph covers and black where only the
    // outline does; the corners' colour paints the glyph and this one the outline.
    std::optional<Color> outline;
};

class QuadBatch {
public:
    // The GL calls go into the list.
    QuadBatch(Gpu& gpu, DrawList& list);

    void Add(const Quad& quad, const QuadStyle& style);

    // For the renderer: how the quads that follow are projected, and whether solid things hide them. Anything else
    // that draws, or a change of GL state such as the scissor, must flush first.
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
        // From -1 to 1: the outline's premultiplied colour, with the corner's own alpha taken from it. Nothing but for
        // an outlined glyph.
        std::array<int8_t, 4> outline;
    };
    // The viewport as a grid of cells, a row of bits for each band: where a quad may draw, or a call does.
    static constexpr int kBands = 32;
    struct Cells {
        int firstBand = 0;
        int lastBand = kBands - 1;
        uint64_t columns = ~uint64_t{0};
    };
    using Cover = std::array<uint64_t, kBands>;

    // One GL call's worth, waiting for the flush.
    struct Call {
        const Texture* texture = nullptr;
        bool greyscale = false;
        std::vector<Vertex> vertices;
        Cover cover{};

        bool Overlaps(const Cells& cells) const;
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
    Cells CellsOf(const Quad& quad) const;
    Vec4 ToClip(const Vec3& position) const;
    Call& CallFor(const QuadStyle& style, const Cells& cells);
    void Record(const Call& call);
    void Send(const Batch& batch);
    void CreateBuffers();

    Gpu& _gpu;
    DrawList& _list;
    // In drawing order; the first `_callCount` are in use, and the rest keep their storage for the next flush.
    std::vector<Call> _calls;
    size_t _callCount = 0;
    // Of the whole picture, as flushed.
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    Mat4 _worldToClip{1.0f};
    // A flat projection, as the UI's: no corner's w differs from 1.
    bool _isAffine = true;
    bool _depthTested = false;
    bool _covering = false;
    GpuName _layout;
    GpuName _corners;
    GpuName _indices;
};

}  // namespace ff
