/*
 * Gathers quads into as few GL calls as the drawing order allows. Add finds or opens a call for
 * each quad through CallFor, using a coarse grid of bands and columns to see what it might
 * overlap. Flush turns the waiting calls into batches and adds a step for each to the draw list.
 * GL is touched only when the list runs those steps, so _vertices and _batches must stay as they
 * are until then; BeginPicture empties them for the next picture.
 */
#include "engine/render/QuadBatch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <limits>
#include <span>

#include "engine/render/Colors.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"

namespace ff {
namespace {

// Four corners each make 8192 vertices, so the greatest index, 8191, fits the 16-bit index buffer.
constexpr size_t kMostQuads = 2048;
// A quad looks no further back than this many calls for one to join, which bounds the work that each quad costs.
constexpr size_t kCallsLookedBack = 64;
// One column for each bit of the uint64_t masks.
constexpr int kColumns = 64;
// Far more than the rounding between these sums and the rasteriser's, as a share of the viewport's half-width.
constexpr float kMargin = 1.0f / 512.0f;

// The cell, of that many across the viewport, that holds a point given from -1 to 1.
int CellOf(float place, int cells) {
    // Points outside the view land in its edge cells. With 64 cells, 0 gives 32, and 1 would give
    // 64 but is held to 63.
    const float share = (std::clamp(place, -1.0f, 1.0f) + 1.0f) * 0.5f;
    return std::min(static_cast<int>(std::floor(share * static_cast<float>(cells))), cells - 1);
}

uint64_t ColumnsBetween(int first, int last) {
    // Both ends are included and must be from 0 to 63 with first <= last, which keeps the shifts
    // below 64. From 2 to 4 gives 0x1C.
    return (~uint64_t{0} << first) & (~uint64_t{0} >> (kColumns - 1 - last));
}

Vec4 Premultiplied(const Color& color, bool additive) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // Zero alpha lets an additive quad add its colour without dimming what lies beneath.
    return {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0.0f : alpha};
}

// What the shader adds for an outline (QuadStyle::outline).
std::array<int8_t, 4> OutlineBytes(const Color& outline, const Vec4& corner) {
    // Only the corner's alpha is taken off. An opaque outline on a corner of alpha 0.25 adds 0.75,
    // stored as 95 of 127.
    const Vec4 added = Premultiplied(outline, false) - Vec4(0.0f, 0.0f, 0.0f, corner.a);
    std::array<int8_t, 4> bytes{};
    for (int channel = 0; channel < 4; ++channel) {
        bytes[channel] = static_cast<int8_t>(std::lround(std::clamp(added[channel], -1.0f, 1.0f) * 127.0f));
    }
    return bytes;
}

}  // namespace

QuadBatch::QuadBatch(Gpu& gpu, DrawList& list) : _gpu(gpu), _list(list) {
    _vertices.reserve(4 * kMostQuads);
}

bool QuadBatch::Call::Overlaps(const Cells& cells) const {
    for (int band = cells.firstBand; band <= cells.lastBand; ++band) {
        if ((cover[band] & cells.columns) != 0) {
            return true;
        }
    }
    return false;
}

void QuadBatch::Add(const Quad& quad, const QuadStyle& style) {
    if (_covering && !_depthTested && Hides(quad, style)) {
        // Cover hides only the steps already in the list, so waiting calls must be recorded first;
        // otherwise they would be added after it and still be drawn.
        Flush();
        _list.Cover();
    }
    const Cells cells = CellsOf(quad);
    Call& call = CallFor(style, cells);
    for (int band = cells.firstBand; band <= cells.lastBand; ++band) {
        // Later quads test against these marks. A cell that is marked but barely touched can cost
        // an extra call, never a wrong order.
        call.cover[band] |= cells.columns;
    }
    // The corners of a quad nearly always share one colour, whose bytes are then worked out once.
    const Color* last = nullptr;
    std::array<uint8_t, 4> color{};
    std::array<int8_t, 4> outline{};
    for (const QuadCorner& corner : quad) {
        if (!last || corner.color != *last) {
            last = &corner.color;
            const Vec4 premultiplied = Premultiplied(corner.color, style.additive);
            color = ToBytes(premultiplied);
            outline = style.outline ? OutlineBytes(*style.outline, premultiplied) : std::array<int8_t, 4>{};
        }
        call.vertices.push_back({corner.position, corner.uv, color, outline});
    }
}

QuadBatch::Cells QuadBatch::CellsOf(const Quad& quad) const {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const QuadCorner& corner : quad) {
        const Vec4 clip = ToClip(corner.position);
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

// Finds the oldest call in reach with the same texture and greyscale setting and with room left.
// Suppose call 0 uses texture A and call 1 texture B: a new quad with A joins call 0 if it is
// clear of call 1's cells, and otherwise opens call 2.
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
    // Entries past _callCount are left from earlier use and keep their vertex storage. Their
    // vertices are already empty, but their cover is not, hence the fill below.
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
    // Record stores the current matrix and depth setting with each call, so waiting quads must go
    // out before these change.
    Flush();
    _worldToClip = worldToClip;
    _isAffine = glm::row(worldToClip, 3) == Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    _depthTested = depthTested;
}

// The same bits as the whole product, which the UI's flat projection makes in a third of the work: its w is 1.
Vec4 QuadBatch::ToClip(const Vec3& position) const {
    if (!_isAffine) {
        return _worldToClip * Vec4(position, 1.0f);
    }
    // The sums are grouped as in glm's own product, since another order could round differently.
    // The z is left at 0, which CellsOf does not read.
    const Mat4& m = _worldToClip;
    const Vec2 near = Vec2(m[0]) * position.x + Vec2(m[1]) * position.y;
    const Vec2 far = Vec2(m[2]) * position.z + Vec2(m[3]);
    return {near + far, 0.0f, 1.0f};
}

void QuadBatch::Flush() {
    for (Call& call : std::span(_calls).first(_callCount)) {
        Record(call);
        call.vertices.clear();
    }
    _callCount = 0;
}

void QuadBatch::Record(const Call& call) {
    // A batch keeps an offset, and the step below an index, because both vectors may move as they
    // grow.
    const size_t first = _vertices.size();
    _vertices.insert(_vertices.end(), call.vertices.begin(), call.vertices.end());
    const unsigned features = (call.texture ? kShadeTextured : 0u) | (call.greyscale ? kShadeGreyscale : 0u);
    const uint64_t stamp = call.texture ? call.texture->Stamp() : 0;
    _batches.push_back({first, call.vertices.size(), call.texture, features, _worldToClip, _depthTested});
    _list.Draw([this, index = _batches.size() - 1] { Send(_batches[index]); }, features, stamp, _worldToClip,
               _depthTested);
    // Starts at this call's first vertex, as those before it were hashed with their own batches.
    _list.MixDrawn(std::span(_vertices).subspan(first));
}

// Quads still waiting are dropped unrecorded. Steps left in the list from the last picture would
// point at vertices and batches that are gone, so it must be run or cleared first.
void QuadBatch::BeginPicture() {
    for (Call& call : std::span(_calls).first(_callCount)) {
        call.vertices.clear();
    }
    _callCount = 0;
    _vertices.clear();
    _batches.clear();
    _covering = false;
}

// Whether the quad is opaque and its corners, in clip space, make an upright rectangle that reaches past every edge
// of the view.
bool QuadBatch::Hides(const Quad& quad, const QuadStyle& style) const {
    // As drawn: a fade that has only just begun is as solid as one that has not.
    if (style.additive || (style.texture && !style.opaque)) {
        return false;
    }
    const bool solidColor =
        std::ranges::all_of(quad, [](const QuadCorner& corner) { return ToByte(corner.color.a) == 255; });
    if (!solidColor) {
        return false;
    }
    std::array<Vec2, 4> points;
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high = -low;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec4 clip = _worldToClip * Vec4(quad[i].position, 1.0f);
        if (!(clip.w > 0.0f)) {
            return false;
        }
        points[i] = Vec2(clip) / clip.w;
        low = glm::min(low, points[i]);
        high = glm::max(high, points[i]);
    }
    if (low.x > -1.0f || low.y > -1.0f || high.x < 1.0f || high.y < 1.0f) {
        return false;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2& point = points[i];
        const Vec2& next = points[(i + 1) % points.size()];
        // Exact comparison suits this, since low and high are copied from these same points. A
        // slightly turned quad fails and merely hides nothing.
        const bool onCorner = (point.x == low.x || point.x == high.x) && (point.y == low.y || point.y == high.y);
        // Each side must change exactly one coordinate. A diagonal step changes both and a
        // repeated corner neither, so crossed or collapsed quads are refused.
        if (!onCorner || (point.x == next.x) == (point.y == next.y)) {
            return false;
        }
    }
    return true;
}

void QuadBatch::Send(const Batch& batch) {
    if (!_layout) {
        CreateBuffers();
    }
    const Program& program = _gpu.Use(batch.features);
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &batch.worldToClip[0][0]);
    if (batch.texture) {
        batch.texture->Bind(_gpu);
    }
    // Nothing is culled, so a quad shows whichever way its corners run, and depth is never
    // written.
    _gpu.SetState(batch.depthTested ? DepthUse::kTest : DepthUse::kIgnore, true, false);

    glBindVertexArray(_layout.Id());
    // The vertex array brings its index buffer along but not the array buffer binding, which
    // glBufferData needs.
    glBindBuffer(GL_ARRAY_BUFFER, _corners.Id());
    // Each batch is uploaded to the start of the buffer, so the same indices from 0 serve them
    // all.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.count * sizeof(Vertex)), &_vertices[batch.first],
                 GL_STREAM_DRAW);
    const int quads = static_cast<int>(batch.count / 4);
    _gpu.DrawTriangles(6 * quads, GL_UNSIGNED_SHORT);
    _gpu.counters.quads += quads;
}

void QuadBatch::CreateBuffers() {
    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < kMostQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to 2, so corners must go round the quad.
        // The second quad gets 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(static_cast<uint16_t>(4 * quad + corner));
        }
    }
    _layout = _gpu.Make(GpuName::Kind::kVertexArray);
    // Bound before the buffers are made, so that it records the index buffer and, through
    // DescribeVertices, the corner buffer that MakeBuffer leaves bound.
    glBindVertexArray(_layout.Id());
    _indices = _gpu.MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(indices)));
    _corners = _gpu.MakeBuffer(GL_ARRAY_BUFFER, {});
    DescribeVertices(sizeof(Vertex), {{kSlotPosition, 3, GL_FLOAT, false, offsetof(Vertex, position)},
                                      {kSlotUv, 2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                      {kSlotColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                                      {kSlotOutline, 4, GL_BYTE, true, offsetof(Vertex, outline)}});
}

}  // namespace ff
