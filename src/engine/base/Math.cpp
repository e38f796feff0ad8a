/*
 * Builds rotations from pitch, yaw and roll and reads them back from the rotated axes.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace ff {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // This is the height of the rotated +Z, negated; rounding can carry it past 1, where asin
    // gives NaN.
    const float sinPitch = std::clamp(-axes[2].y, -1.0f, 1.0f);
    if (std::abs(sinPitch) > 0.99999f) {
        // Straight up or down, yaw and roll turn about the same axis.
        return glm::degrees(Vec3(std::asin(sinPitch), std::atan2(-axes[0].z, axes[0].x), 0.0f));
    }
    return glm::degrees(Vec3(std::asin(sinPitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat Facing(Vec3 direction) {
    // Straight up, (0, 1, 0), gives atan2(-1, 0), a pitch of -90 degrees.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0.0f)));
}

}  // namespace ff
