// The top of a UI tree: a 1280 x 720 frame with its origin in the middle, scaled so that one world unit is half the
// screen's height. It gives its object the camera that paints the tree, in tree order within each Panel depth.
//
// Attributes: depth, the camera's (10); layers, for which Camera::ForLayer finds it besides the object's own, which
// is "UI" unless the layout says otherwise.
#pragma once

#include <vector>

#include "engine/ui/UiElement.h"
#include "engine/ui/UiTree.h"

namespace ff {

class Camera;
class RenderPass;

class UiRoot final : public Component {
public:
    Camera& GetCamera() const { return *_camera; }
    UiContext Context() const;

private:
    void Link() override;
    void OnCreated() override;
    void Paint(RenderPass& pass);

    PROPERTY(float, _depth, 10.0f);
    PROPERTY(std::vector<std::string>, _layers);
    Handle<Camera> _camera;
    // What the last frame painted; only its room is used again.
    std::vector<UiItem> _painted;
};

}  // namespace ff
