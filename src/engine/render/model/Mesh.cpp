/*
 * Keeps a mesh's vertices and indices in memory and uploads them at the first draw, so that a mesh
 * can be built before GL is needed. The constructor works out the bounding sphere, which MeshView
 * tests against the view, and the flag by which MeshPainter picks a shader for skinned meshes.
 * Draw and Upload are const, and so the GL names they fill in are mutable.
 */
#include "engine/render/model/Mesh.h"

#include <GLES3/gl3.h>

#include "engine/render/DrawList.h"
#include "engine/render/Gpu.h"

namespace ff {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _stamp(NewDrawStamp()) {
    Vec3 low = _vertices.empty() ? Vec3(0.0f) : _vertices.front().position;
    Vec3 high = low;
    for (const MeshVertex& vertex : _vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        // Weights are bytes that share out 255: {255, 0, 0, 0} follows the first joint alone,
        // while a single vertex with {128, 127, 0, 0} makes the whole mesh count as blending.
        _blendsJoints = _blendsJoints || vertex.weights[0] != 255;
    }
    _centre = (low + high) / 2.0f;
    // The distance from the centre to a corner of the box, so the sphere holds the whole box: from
    // (0, 0, 0) to (2, 2, 2) it is about 1.73. Without vertices it is 0.
    _radius = glm::distance(_centre, high);
}

void Mesh::Draw(Gpu& gpu) const {
    if (!_layout) {
        Upload(gpu);
    }
    glBindVertexArray(_layout.Id());
    gpu.DrawTriangles(static_cast<int>(_indices.size()), GL_UNSIGNED_INT);
}

void Mesh::Upload(Gpu& gpu) const {
    _layout = gpu.Make(GpuName::Kind::kVertexArray);
    // A vertex array records the index buffer and the attribute layout that are set while it is
    // bound. It therefore comes before both buffers, and Draw has to bind nothing else.
    glBindVertexArray(_layout.Id());
    _indexBuffer = gpu.MakeBuffer(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(_indices)));
    _vertexBuffer = gpu.MakeBuffer(GL_ARRAY_BUFFER, std::as_bytes(std::span(_vertices)));
    DescribeVertices(sizeof(MeshVertex), {{kSlotPosition, 3, GL_FLOAT, false, offsetof(MeshVertex, position)},
                                          {kSlotNormal, 3, GL_FLOAT, false, offsetof(MeshVertex, normal)},
                                          {kSlotUv, 2, GL_FLOAT, false, offsetof(MeshVertex, uv)},
                                          {kSlotColor, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color)},
                                          {kSlotJoints, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joints)},
                                          {kSlotWeights, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, weights)}});
}

}  // namespace ff
