// One camera's drawing. A camera's painter is given it, and what it hands over appears in that order. Nothing reaches
// GL until the renderer runs the pass's list.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawCounters.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/render/model/MeshPainter.h"

namespace ff {

class Camera;
class Environment;

class RenderPass {
public:
    explicit RenderPass(Gpu& gpu);

    QuadBatch& Quads() { return _quads; }

    // Confines what follows to a box of screen points; none lifts that again.
    void SetClip(const std::optional<Box2>& box);

    // Draws every shown Drawable at or below the object, whatever its layer, in front of all that came before and in a
    // light of its own. A walk over the tree calls this on the first object of a branch that has a Drawable.
    void DrawModels(const Object& root, float opacity = 1.0f);

    const View& GetView() const { return _view; }
    // Pixels for each unit of the screen's frame.
    float Density() const { return _picture.height / kScreenSize.y; }

    // --- For drawables

    MeshPainter& Meshes() { return _meshes; }
    float Opacity() const { return _opacity; }

    // --- For the renderer

    // Starts a new list, which clears the current framebuffer, in which the picture will lie there.
    void BeginPicture(PixelRect picture, Color ground);
    void DrawCamera(const Camera& camera);
    DrawList& List() { return _list; }

private:
    struct Item {
        const Drawable* drawable;
        Drawable::Stage stage;
        float distance;
        int order;
    };

    PixelRect ToPixels(const Box2& fractions) const;
    void Scissor(PixelRect rect);
    void ClearColor(Color color);
    void FreshenDepth();
    void DrawWorld(const Camera& camera, const Environment* sky);
    void DrawLooseModels(const Camera& camera);
    void Enqueue(const Drawable& drawable);
    void DrawQueue(const Lighting& lighting, const Environment* sky);
    void DrawSky(const Environment& sky);
    void WarmUp();

    Gpu& _gpu;
    DrawList _list;
    QuadBatch _quads;
    MeshPainter _meshes;
    std::vector<Item> _queue;

    PixelRect _picture;
    PixelRect _viewport;
    View _view;
    float _opacity = 1.0f;
    bool _depthWritten = false;
    bool _viewportIsWhole = false;
    int _solidFrames = 0;
    // What warming up draws with, and the counters from before, which it leaves as they were.
    Texture _warmingPicture{1, 1};
    DrawCounters _beforeWarming;
};

}  // namespace ff
