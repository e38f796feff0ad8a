// Draws meshes in one view and one light.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Shaders.h"
#include "engine/render/model/Mesh.h"

namespace ff {

class DrawList;
class Gpu;
class QuadBatch;
struct Lighting;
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
    // The GL calls go into the list.
    MeshPainter(Gpu& gpu, QuadBatch& quads, DrawList& list);

    void Begin(const View& view, const Lighting& lighting);
    // The mesh and the material's texture must outlive the picture's drawing.
    void Draw(const MeshDrawing& drawing);
    // Since Begin.
    bool WroteDepth() const { return _wroteDepth; }

    // Readies what effects are drawn with.
    void WarmUp();
    // Readies, for every state, the effects drawn with since the last call. Call it as a picture begins.
    void WarmUpMet();
    // Forgets the meshes of the last picture, whose list has run or been dropped.
    void BeginPicture();

private:
    // What one drawing sends to GL.
    struct Sent {
        const Mesh* mesh;
        const Texture* texture;
        unsigned features;
        std::array<Vec4, 4> look;
        Mat4 worldToClip;
        std::array<Vec4, 6> lighting;
        size_t firstPlacement;
        size_t placements;
        bool solid;
        bool blended;
        bool culled;
        bool mirrored;
    };

    void Send(const Sent& sent);
    void WarmUp(unsigned features);

    Gpu& _gpu;
    QuadBatch& _quads;
    DrawList& _list;
    Mat4 _worldToClip{1.0f};
    std::array<Vec4, 6> _lighting;
    bool _wroteDepth = false;
    std::bitset<kShaderVariants> _warm;
    // Drawn with, but not yet readied for the other states.
    std::bitset<kShaderVariants> _met;
    // Of the picture.
    std::vector<Sent> _sent;
    std::vector<Mat4> _placements;
    // What warming up draws.
    Mesh _point{{MeshVertex{}}, {0, 0, 0}};
};

}  // namespace ff
