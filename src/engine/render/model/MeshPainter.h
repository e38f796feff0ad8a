// Draws meshes in one view and one light.
#pragma once

#include <array>
#include <bitset>
#include <span>

#include "engine/base/Math.h"
#include "engine/render/Shaders.h"

namespace ff {

class Gpu;
class Mesh;
class QuadBatch;
struct Lighting;
struct Material;
struct View;

struct MeshDrawing {
    const Mesh& mesh;
    const Material& material;
    // To the world: one matrix, or one for each joint of a skin.
    std::span<const Mat4> placement;
    bool skinned = false;
    Color tint;
    // Covers the mesh as much as its alpha says.
    Color flash{1.0f, 1.0f, 1.0f, 0.0f};
};

class MeshPainter {
public:
    MeshPainter(Gpu& gpu, QuadBatch& quads) : _gpu(gpu), _quads(quads) {}

    void Begin(const View& view, const Lighting& lighting);
    void Draw(const MeshDrawing& drawing);
    // Since Begin.
    bool WroteDepth() const { return _wroteDepth; }

    // Readies what effects are drawn with.
    void WarmUp();
    // Readies, for every state, the effects drawn with since the last call. Call it as a picture begins.
    void WarmUpMet();

private:
    void WarmUp(unsigned features);

    Gpu& _gpu;
    QuadBatch& _quads;
    Mat4 _worldToClip{1.0f};
    std::array<Vec4, 6> _lighting;
    bool _wroteDepth = false;
    std::bitset<kShaderVariants> _warm;
    // Drawn with, but not yet readied for the other states.
    std::bitset<kShaderVariants> _met;
};

}  // namespace ff
