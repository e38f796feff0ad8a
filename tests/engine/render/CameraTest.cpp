/*
 * Pins down how a camera's pose, lens and viewport map world points to viewport fractions and
 * screen units and back, which camera answers for a layer, and how a 16:9 picture sits in a
 * window. The figures follow from a 1280 x 720 screen whose y runs upwards.
 */
#include "engine/render/Camera.h"

#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

using CameraTest = WorldTest;

MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(CameraTest, PointsConvertBetweenWorldViewportAndScreen) {
    Object& object = Object::Create("Camera");
    object.SetLocalPosition({0, 1, 0});
    object.SetLocalEuler({0, 90, 0});
    object.SetLocalScale(Vec3(0.01f));
    Camera& camera = object.Add<Camera>({{"fov", "90"}, {"viewport", "0.4375 0 0.5625 1"}});

    // The viewport is square, and looking along +X puts -Z on the right.
    const Vec3 point(10, 6, -10);
    // From (0, 1, 0) the point is 10 ahead, 10 right and 5 up. At 90 degrees the half height there
    // is 10, hence 1.0 and 0.75. The object's scale of 0.01 must not count.
    EXPECT_THAT(camera.WorldToViewport(point), IsAt(Vec3(1.0f, 0.75f, 10.0f)));
    EXPECT_THAT(camera.WorldToScreen(point), IsAt(Vec3(1280, 540, 10)));
    EXPECT_THAT(camera.ScreenToWorld({1280, 540, 10}), IsAt(point));
    EXPECT_THAT(camera.RayThrough({1280, 540}).direction, IsAt(Vec3(2, 1, -2) / 3.0f));

    camera.lens.halfHeight = 20.0f;
    // Now orthographic, whatever the depth: 0.5 + 10 / 40 across and 0.5 + 5 / 40 up.
    EXPECT_THAT(camera.WorldToViewport(point), IsAt(Vec3(0.75f, 0.625f, 10.0f)));
    EXPECT_THAT(camera.ViewportToWorld({0.75f, 0.625f, 0.0f}), IsAt(Vec3(0, 6, -10)));
}

TEST_F(CameraTest, OnlyShownCamerasAreFound) {
    Camera& battle = Object::Create("Battle").Add<Camera>({{"main", "true"}});
    Camera& screens = Object::Create("Screens").Add<Camera>({{"layers", "UI"}, {"depth", "5"}});
    screens.SetPainter([](RenderPass&) {});
    EXPECT_EQ(Camera::Main(), &battle);
    EXPECT_EQ(Camera::ForLayer(LayerNamed("UI")), &screens);
    EXPECT_EQ(Camera::ForLayer(kDefaultLayer), &battle);

    battle.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::ForLayer(kDefaultLayer), nullptr);
}

TEST(PictureTest, KeepsItsShapeInAnyWindow) {
    EXPECT_EQ(Letterbox(2560, 1440), (PixelRect{0, 0, 2560, 1440}));
    EXPECT_EQ(Letterbox(640, 640), (PixelRect{0, 140, 640, 360}));
    EXPECT_EQ(Letterbox(2000, 720), (PixelRect{360, 0, 1280, 720}));
    // Window y runs down, so row 140, the picture's top edge, is screen y 720.
    EXPECT_EQ(WindowToScreen({640, 140}, {640, 640}), Vec2(1280, 720));
    EXPECT_EQ(ScreenToWindow({0, 0}, {2000, 720}), Vec2(360, 720));
}

}  // namespace
}  // namespace ff
