/*
 * Pins the signs of Euler angles in degrees: with +z ahead, pitch 30 gives y = -sin 30 = -0.5 and
 * yaw 90 faces +x.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

namespace ff {

TEST(Math, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    EXPECT_NEAR((FromEuler({30, 0, 0}) * Vec3(0, 0, 1)).y, -0.5f, 1e-5f);
    EXPECT_NEAR((FromEuler({0, 90, 0}) * Vec3(0, 0, 1)).x, 1.0f, 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -110, 35})), Vec3(20, -110, 35)), 1e-3f);
    EXPECT_LT(glm::distance(ToEuler(Facing({-1, 0, 0})), Vec3(0, -90, 0)), 1e-3f);
}

}  // namespace ff
