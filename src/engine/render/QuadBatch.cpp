#include "engine/render/QuadBatch.h"

#include <GLES3/gl3.h>

#include "engine/render/Colors.h"
#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"

namespace ff {
namespace {

constexpr size_t kMostQuads = 2048;

}  // namespace

QuadBatch::QuadBatch(Gpu& gpu) : _gpu(gpu) {
    _vertices.reserve(4 * kMostQuads);
}

void QuadBatch::Add(const Quad& quad, const QuadStyle& style) {
    if (style.texture != _style.texture || style.greyscale != _style.greyscale || _vertices.size() == 4 * kMostQuads) {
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
    if (_vertices.empty()) {
        return;
    }
    if (!_layout) {
        CreateBuffers();
    }
    const Program& program =
        _gpu.Use((_style.texture ? kShadeTextured : 0u) | (_style.greyscale ? kShadeGreyscale : 0u));
    glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &_worldToClip[0][0]);
    if (_style.texture) {
        _style.texture->Bind(_gpu);
    }
    _gpu.SetState(_depthTested ? DepthUse::kTest : DepthUse::kIgnore, true, false);

    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _corners.Id());
    glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vertex), _vertices.data(), GL_STREAM_DRAW);
    const int quads = static_cast<int>(_vertices.size() / 4);
    _gpu.DrawTriangles(6 * quads, GL_UNSIGNED_SHORT);
    _gpu.counters.quads += quads;
    _vertices.clear();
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
