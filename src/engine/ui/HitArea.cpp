/*
 * Works out where an area lies on the screen: through its UI tree's context if it has one, or
 * else, for a capsule, through the first camera that sees it. Capsules also enter and leave the
 * Shown list as they are enabled and disabled.
 */
#include "engine/ui/HitArea.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Shown.h"
#include "engine/scene/Services.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiTree.h"

namespace ff {

REGISTER_COMPONENT(HitArea);

void HitArea::SetCapsule(float radius, float height, Vec3 center) {
    // Never lower than it is wide: radius 1 and height 1 give 2 by 2.
    _size = {2.0f * radius, std::max(height, 2.0f * radius)};
    // Turned into a capsule while running, the area was passed over by OnEnabled and must be
    // listed now. Later calls find an old center and do not list it twice.
    if (!std::exchange(_capsuleCenter, center) && IsRunning()) {
        OnEnabled();
    }
}

Box2 HitArea::ScreenRect() const {
    if (const std::optional<UiContext> context = ContextOf(Owner())) {
        return ScreenRect(*context);
    }
    for (const Camera* camera : Camera::All()) {
        if (IsSeenBy(*camera)) {
            return ScreenRect(*camera);
        }
    }
    return kNowhere;
}

Box2 HitArea::ScreenRect(const UiContext& context) const {
    if (!_capsuleCenter) {
        return Transformed(context.worldToScreen * Owner().WorldMatrix(), LocalRect());
    }
    const Vec2 center(Owner().LocalToWorld(*_capsuleCenter));
    // Only the center follows the object's rotation; the box around it stays upright.
    return Transformed(context.worldToScreen, Grown({center, center}, CapsuleHalfSize()));
}

Box2 HitArea::ScreenRect(const Camera& camera) const {
    const Vec3 center = Owner().LocalToWorld(_capsuleCenter.value_or(Vec3(0.0f)));
    // Turned with the camera, so the box faces it however the model is turned.
    const Vec3 corner = camera.Owner().Rotation() * Vec3(CapsuleHalfSize(), 0.0f);
    const Vec3 low = camera.WorldToScreen(center - corner);
    return low.z > 0.0f ? Box2{low, camera.WorldToScreen(center + corner)} : kNowhere;
}

bool HitArea::IsSeenBy(const Camera& camera) const {
    return IsCapsule() && !camera.GetPainter() && (camera.layers & MaskOf(Owner().Layer())) && !ContextOf(Owner());
}

void HitArea::CopyFrom(const Component& original, const CopyMap& map) {
    UiBox::CopyFrom(original, map);
    _capsuleCenter = static_cast<const HitArea&>(original)._capsuleCenter;
}

// Only capsules are listed: the others are found by walking their UI tree.
void HitArea::OnEnabled() {
    if (IsCapsule()) {
        Service<UiInput>();
        Shown<HitArea>::Enter(*this);
    }
}

void HitArea::OnDisabled() {
    if (IsCapsule()) {
        Shown<HitArea>::Leave(*this);
    }
}

Vec2 HitArea::CapsuleHalfSize() const {
    // A mirrored object has a negative scale, which would swap the box's corners.
    return _size / 2.0f * glm::abs(Vec2(Owner().Scale()));
}

}  // namespace ff
