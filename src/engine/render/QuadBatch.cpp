#include "engine/render/QuadBatch.h"

#include <GLES3/gl3.h>

#include "engine/render/Colors.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"

namespace ff {
namespace {

constexpr size_t kMostQuads = 2048;

}  // namespace

QuadBatch::QuadBatch(Gpu& gpu, DrawList& list) : _gpu(gpu), _list(list) {
    _vertices.reserve(4 * kMostQuads);
}

void QuadBatch::Add(const Quad& quad, const QuadStyle& style) {
    if (_covering && !_depthTested && Hides(quad, style)) {
        Flush();
        _list.Cover();
    }
    if (style.texture != _style.texture || style.greyscale != _style.greyscale ||
        _vertices.size() - _batchStart == 4 * kMostQuads) {
        Flush();
        _style = style;
    }
    for (const QuadCorner& corner : quad) {
        const Color& color = corner.color;
        const float alpha = std::clamp(color.a, 0.0f, 1.0f);
        const Vec4 premultiplied(color.r * alpha, color.g * alpha, color.b * alpha, style.additive ? 0.0f : alpha);
        _vertices.push_back({corner.position, corner.uv, ToBytes(premultiplied)});
    }
}

void QuadBatch::Begin(const Mat4& worldToClip, bool depthTested) {
    Flush();
    _worldToClip = worldToClip;
    _depthTested = depthTested;
}

void QuadBatch::Flush() {
    const size_t count = _vertices.size() - _batchStart;
    if (count == 0) {
        return;
    }
    const unsigned features = (_style.texture ? kShadeTextured : 0u) | (_style.greyscale ? kShadeGreyscale : 0u);
    const uint64_t stamp = _style.texture ? _style.texture->Stamp() : 0;
    _batches.push_back({_batchStart, count, _style.texture, features, _worldToClip, _depthTested});
    _list.Draw([this, index = _batches.size() - 1] { Send(_batches[index]); }, features, stamp, _worldToClip,
               _depthTested);
    _list.MixDrawn(std::span(_vertices).subspan(_batchStart));
    _batchStart = _vertices.size();
}

void QuadBatch::BeginPicture() {
    _vertices.clear();
    _batches.clear();
    _batchStart = 0;
    _style = {};
    _covering = false;
}

// Whether the quad is opaque and its corners, in clip space, make an upright rectangle that reaches past every edge
// of the view.
bool QuadBatch::Hides(const Quad& quad, const QuadStyle& style) const {
    const bool solidColor = std::ranges::all_of(quad, [](const QuadCorner& corner) { return corner.color.a >= 1.0f; });
    if (style.additive || !solidColor || (style.texture && !style.opaque)) {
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
        const bool onCorner = (point.x == low.x || point.x == high.x) && (point.y == low.y || point.y == high.y);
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
    _gpu.SetState(batch.depthTested ? DepthUse::kTest : DepthUse::kIgnore, true, false);

    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _corners.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.count * sizeof(Vertex)), &_vertices[batch.first],
                 GL_STREAM_DRAW);
    const int quads = static_cast<int>(batch.count / 4);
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
