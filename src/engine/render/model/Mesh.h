// Triangles and the material they are drawn with. Shared between all copies of a model.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/GpuName.h"

namespace ff {

class Gpu;
class Texture;

struct Material {
    enum class Blend { kSolid, kNormal, kAdditive };

    Color color;
    std::shared_ptr<const Texture> texture;
    Vec3 emissive{0.0f};
    Blend blend = Blend::kSolid;
    bool lit = true;
    // Two-tone light and a rim at every pixel, in place of soft light at the vertices.
    bool rim = false;
    bool fogged = true;
    bool doubleSided = false;
};

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    std::array<uint8_t, 4> color{255, 255, 255, 255};
    std::array<uint8_t, 4> joints{};
    std::array<uint8_t, 4> weights{255, 0, 0, 0};
};

class Mesh {
public:
    // Every index must be that of a vertex.
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    // A sphere around it.
    Vec3 Centre() const { return _centre; }
    float Radius() const { return _radius; }
    // Whether any vertex follows more than one joint.
    bool BlendsJoints() const { return _blendsJoints; }
    // Differs from that of every other mesh; see DrawList.h.
    uint64_t Stamp() const { return _stamp; }

    // With the current program and state.
    void Draw(Gpu& gpu) const;

private:
    void Upload(Gpu& gpu) const;

    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Vec3 _centre{0.0f};
    float _radius = 0.0f;
    bool _blendsJoints = false;
    uint64_t _stamp;
    mutable GpuName _layout;
    mutable GpuName _vertexBuffer;
    mutable GpuName _indexBuffer;
};

}  // namespace ff
