#include "engine/render/QuadBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/render/Colors.h"
#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"

namespace ff {
namespace {

constexpr size_t kMostQuads = 2048;
// A quad looks no further back than this many calls for one to join, which bounds the work that each quad costs.
constexpr size_t kCallsLookedBack = 64;
constexpr int kColumns = 64;
// Far more than the rounding between these sums and the rasteriser's, as a share of the viewport's half-width.
constexpr float kMargin = 1.0f / 512.0f;

// The cell, of that many across the viewport, that holds a point given from -1 to 1.
int CellOf(float place, int cells) {
    const float share = (std::clamp(place, -1.0f, 1.0f) + 1.0f) * 0.5f;
    return std::min(static_cast<int>(std::floor(share * static_cast<float>(cells))), cells - 1);
}

uint64_t ColumnsBetween(int first, int last) {
    return (~uint64_t{0} << first) & (~uint64_t{0} >> (kColumns - 1 - last));
}

}  // namespace

QuadBatch::QuadBatch(Gpu& gpu) : _gpu(gpu) {}

bool QuadBatch::Call::Overlaps(const Cells& cells) const {
    for (int band = cells.firstBand; band <= cells.lastBand; ++band) {
        if ((cover[band] & cells.columns) != 0) {
            return true;
        }
    }
    return false;
}

void QuadBatch::Add(const Quad& quad, const QuadStyle& style) {
    const Cells cells = CellsOf(quad);
    Call& call = CallFor(style, cells);
    for (int band = cells.firstBand; band <= cells.lastBand; ++band) {
        call.cover[band] |= cells.columns;
    }
    for (const QuadCorner& corner : quad) {
        const Color& color = corner.color;
        const float alpha = std::clamp(color.a, 0.0f, 1.0f);
        const Vec4 premultiplied(color.r * alpha, color.g * alpha, color.b * alpha, style.additive ? 0.0f : alpha);
        call.vertices.push_back({corner.position, corner.uv, ToBytes(premultiplied)});
    }
}

QuadBatch::Cells QuadBatch::CellsOf(const Quad& quad) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const QuadCorner& corner : quad) {
        const Vec4 clip = _worldToClip * Vec4(corner.position, 1.0f);
        const Vec2 point = Vec2(clip) / clip.w;
        // A corner behind the eye may reach anywhere.
        if (!(clip.w > 0.0f) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
            return {};
        }
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {CellOf(low.y - kMargin, kBands), CellOf(high.y + kMargin, kBands),
            ColumnsBetween(CellOf(low.x - kMargin, kColumns), CellOf(high.x + kMargin, kColumns))};
}

QuadBatch::Call& QuadBatch::CallFor(const QuadStyle& style, const Cells& cells) {
    Call* joined = nullptr;
    const size_t oldest = _callCount - std::min(_callCount, kCallsLookedBack);
    for (size_t index = _callCount; index-- > oldest;) {
        Call& call = _calls[index];
        if (call.texture == style.texture && call.greyscale == style.greyscale &&
            call.vertices.size() < 4 * kMostQuads) {
            joined = &call;
        }
        // The quad is drawn after whatever may lie under it, so it goes no further back than that.
        if (call.Overlaps(cells)) {
            break;
        }
    }
    if (joined) {
        return *joined;
    }
    if (_callCount == _calls.size()) {
        _calls.emplace_back();
    }
    Call& call = _calls[_callCount++];
    call.texture = style.texture;
    call.greyscale = style.greyscale;
    call.cover.fill(0);
    return call;
}

void QuadBatch::Begin(const Mat4& worldToClip, bool depthTested) {
    Flush();
    _worldToClip = worldToClip;
    _depthTested = depthTested;
}

void QuadBatch::Flush() {
    if (_callCount == 0) {
        return;
    }
    if (!_layout) {
        CreateBuffers();
    }
    for (Call& call : std::span(_calls).first(_callCount)) {
        Draw(call);
        call.vertices.clear();
    }
    _callCount = 0;
}

void QuadBatch::Draw(const Call& call) {
    const Program& program = _gpu.Use((call.texture ? kShadeTextured : 0u) | (call.greyscale ? kShadeGreyscale : 0u));
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &_worldToClip[0][0]);
    if (call.texture) {
        call.texture->Bind(_gpu);
    }
    _gpu.SetState(_depthTested ? DepthUse::kTest : DepthUse::kIgnore, true, false);

    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _corners.Id());
    glBufferData(GL_ARRAY_BUFFER, call.vertices.size() * sizeof(Vertex), call.vertices.data(), GL_STREAM_DRAW);
    const int quads = static_cast<int>(call.vertices.size() / 4);
    _gpu.DrawTriangles(6 * quads, GL_UNSIGNED_SHORT);
    _gpu.counters.quads += quads;
}

void QuadBatch::CreateBuffers() {
    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < kMostQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<uint16_t>(4 * quad + corner));
        }
    }
    _layout = _gpu.Make(GpuName::Kind::kVertexArray);
    glBindVertexArray(_layout.Id());
    _indices = _gpu.MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(indices)));
    _corners = _gpu.MakeBuffer(GL_ARRAY_BUFFER, {});
    DescribeVertices(sizeof(Vertex), {{kSlotPosition, 3, GL_FLOAT, false, offsetof(Vertex, position)},
                                      {kSlotUv, 2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                      {kSlotColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)}});
}

}  // namespace ff
