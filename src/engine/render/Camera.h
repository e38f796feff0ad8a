// Draws the things on its layers into a part of the picture, looking along its object's +Z. The object's scale has no
// effect. The conversions need no GL context.
#pragma once

#include <functional>

#include "engine/render/Picture.h"
#include "engine/render/View.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Members.h"

namespace ff {

class RenderPass;

class Camera : public Component {
public:
    enum class Clear {
        kSky,    // The environment's sky; without an environment, the background colour.
        kColor,  // The background colour.
        kDepth,  // Draws over the cameras before it.
        kNone,   // The same, but what they drew can stand in front.
    };
    using Painter = std::function<void(RenderPass&)>;

    // These look only at shown cameras, and give null when there is none.
    static Camera* Main();
    // Where several draw the layer, one with a painter comes first, then the one of least depth.
    static Camera* ForLayer(int layer);
    // In drawing order.
    static const std::vector<Camera*>& All();

    // With a painter the camera draws what that hands it, in that order, and then the top-level objects of its
    // layers other than the default one. Copies have no painter.
    void SetPainter(Painter painter) { _painter = std::move(painter); }
    const Painter& GetPainter() const { return _painter; }

    View GetView() const;

    // See View.h for viewport points and Picture.h for screen points. Both keep the distance ahead in z.
    Vec3 WorldToViewport(Vec3 point) const { return GetView().WorldToViewport(point); }
    Vec3 ViewportToWorld(Vec3 point) const { return GetView().ViewportToWorld(point); }
    Vec3 ViewportToScreen(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    // Starts on the near plane.
    Ray RayThrough(Vec2 screenPoint) const;

    PROPERTY(bool, main, false);
    // Greater depths draw later.
    PROPERTY(float, depth, 0.0f);
    PROPERTY(Color, background, Color::FromHex(0x000000));
    LayerMask layers = kAllLayers;
    // In fractions of the picture, from its bottom left corner.
    Box2 viewport;
    Lens lens;
    Clear clear = Clear::kSky;

protected:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Painter _painter;
};

}  // namespace ff
