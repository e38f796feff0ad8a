/*
 * Takes points between world, viewport and clip space, and tests spheres against the view. Points
 * are first brought into the camera's own axes, where z runs forward, and HalfExtent then gives
 * the scale at their depth.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ff {

Mat4 View::WorldToClip() const {
    const Vec2 half = HalfExtent(lens.nearPlane);
    const Mat4 projection =
        lens.IsOrthographic()
            ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearPlane, lens.farPlane)
            : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearPlane, lens.farPlane);
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 View::WorldToViewport(Vec3 point) const {
    constexpr float kNearest = 1e-5f;
    const Vec3 seen = glm::conjugate(rotation) * (point - position);
    // With a 90 degree lens and aspect 1, a point seen at (1, 0, 2) has a half extent of 2 and
    // lands at x = 0.75. The floor on z avoids dividing by zero.
    return {Vec2(seen) / HalfExtent(std::abs(seen.z) < kNearest ? kNearest : seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    return position + rotation * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
}

bool View::Sees(Vec3 centre, float radius) const {
    const Vec3 seen = glm::conjugate(rotation) * (centre - position);
    // The extent at the sphere's far side is the widest it can meet, so a visible sphere is not
    // refused.
    const Vec2 reach = HalfExtent(seen.z + radius) + radius;
    return seen.z + radius >= lens.nearPlane && seen.z - radius <= lens.farPlane && std::abs(seen.x) <= reach.x &&
           std::abs(seen.y) <= reach.y;
}

Vec2 View::HalfExtent(float distance) const {
    const float height =
        lens.IsOrthographic() ? lens.halfHeight : distance * std::tan(glm::radians(lens.fieldOfView / 2));
    return {height * aspect, height};
}

}  // namespace ff
