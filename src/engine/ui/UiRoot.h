// The top of a UI tree: a 1280 x 720 frame with its origin in the middle, scaled so that one world unit is half the
// screen's height. It gives its object the camera that paints the tree, in tree order within each Panel depth.
//
// Attributes: depth, the camera's (10); layers, those for which it is "the camera of that layer" (the object's own).
#pragma once

#include "engine/ui/UiElement.h"

namespace ff {

class Camera;
class RenderPass;

class UiRoot : public Component {
public:
    Camera& GetCamera() const { return *_camera; }
    UiContext Context() const;

private:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnCreated() override;
    void Paint(RenderPass& pass);

    Attributes _cameraAttributes;
    Handle<Camera> _camera;
};

}  // namespace ff
