// Keeping a part of the battle screen over a point of the scene.
#pragma once

#include "engine/base/Math.h"

namespace ff {

class Camera;
class Object;

// Puts the object where the world camera sees the point, then moves it by an offset in the screen's units.
void PlaceOver(Object& object, Vec3 point, const Camera& worldCam, const Camera& guiCam, Vec2 offset = Vec2(0.0f));

}  // namespace ff
