/*
 * Carries a scene point through viewport coordinates to the interface camera, then adds the offset
 * locally and flattens the depth to zero.
 */
#include "battle/hud/Overhead.h"

#include "engine/render/Camera.h"

namespace ff {

void PlaceOver(Object& object, Vec3 point, const Camera& worldCam, const Camera& guiCam, Vec2 offset) {
    object.SetPosition(guiCam.ViewportToWorld(worldCam.WorldToViewport(point)));
    object.SetLocalPosition({Vec2(object.LocalPosition()) + offset, 0.0f});
}

}  // namespace ff
