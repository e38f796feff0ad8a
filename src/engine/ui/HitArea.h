// Where an object takes the pointer. Only the topmost area under the pointer gets it, and passes it to the
// PointerListeners on its own object; an area with none just blocks. Controls add one of their size when it is missing.
//
// Attributes: size, pivot, center (an offset, 0 0).
#pragma once

#include <optional>

#include "engine/ui/UiElement.h"

namespace ff {

class Camera;

class HitArea : public UiBox {
public:
    // The middle of the area, from the object's origin.
    Vec2 Center() const { return ff::Center(LocalRect()); }
    void SetCenter(Vec2 center) { _center += center - Center(); }

    // For 3D models: an upright shape that is as wide from every side. It also works outside UI trees, through the
    // camera that draws the object's layer.
    void SetCapsule(float radius, float height, Vec3 center);
    bool IsCapsule() const { return _capsuleCenter.has_value(); }

    Box2 LocalRect() const override { return Moved(UiBox::LocalRect(), _center); }
    Box2 ScreenRect() const override;
    Box2 ScreenRect(const UiContext& context) const;
    // For a capsule outside UI trees.
    Box2 ScreenRect(const Camera& camera) const;
    bool IsSeenBy(const Camera& camera) const;

private:
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnEnabled() override;
    void OnDisabled() override;
    Vec2 CapsuleHalfSize() const;

    PROPERTY(Vec2, _center, 0.0f, 0.0f);
    std::optional<Vec3> _capsuleCenter;
};

}  // namespace ff
