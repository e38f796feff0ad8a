/*
 * Draws small scenes into an offscreen window and compares single pixels with colours worked out
 * by hand. Most tests add a camera, put a model, painter or effect before it, let time run if
 * something moves, and then take a picture through the shared renderer. Its counters show how much
 * work the latest picture took. World +X lies on the left of the picture for the usual camera,
 * which is why many columns seem mirrored.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/BlobShadow.h"
#include "engine/render/effects/Particles.h"
#include "engine/render/model/MeshView.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Templates.h"
#include "tests/engine/render/Exported.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

constexpr Color kBlack = Color::FromHex(0x000000);
constexpr Color kRed = Color::FromHex(0xFF0000);
constexpr Color kGreen = Color::FromHex(0x00FF00);
constexpr Color kBlue = Color::FromHex(0x0000FF);

// The distance covers all four channels, so a wrong alpha fails too. A single channel may be off
// by about seven steps of 255.
MATCHER_P(Looks, expected, "") {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b, arg.a);
    return glm::distance(ToVec4(arg), ToVec4(expected)) < 0.03f;
}

// A base of its own, so that the context outlives the world.
struct WithWindow {
    Window window{{.size = {480, 480}, .offscreen = true}};
};

// Pictures are 320 x 180, and cameras show 20 pixels to the unit, with the origin at (160, 90).
class RendererTest : public WithWindow, public WorldTest {
protected:
    // GL keeps an error until it is read, so one check at the end covers the whole test. It runs
    // before the base classes are destroyed, while the window and its context still exist.
    ~RendererTest() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    // Ten units in front of the banner, looking at its face.
    static Camera& AddCamera(const Attributes& attributes = {}) {
        Object& object = Object::Create("Camera");
        object.SetLocalPosition({0, 0, 10});
        // Facing -Z puts +X on the left: world x = 1 lands on column 160 - 20 = 140.
        object.SetLocalEuler({0, 180, 0});
        Camera& camera = object.Add<Camera>({{"orthographic", "4.5"}});
        // Applied last, so that a caller's "orthographic" replaces the 4.5 set above.
        camera.ApplyAttributes(attributes);
        return camera;
    }

    // Eighteen units tall: more than the usual lens shows, and exactly the picture's height once a
    // test sets halfHeight to 9. The texture's first row is at the top.
    static Quad Strip(float fromX, float toX, Color color) {
        return {{{{fromX, 9, 0}, {0, 0}, color},
                 {{toX, 9, 0}, {1, 0}, color},
                 {{toX, -9, 0}, {1, 1}, color},
                 {{fromX, -9, 0}, {0, 1}, color}}};
    }

    Image Shoot() { return renderer.Screenshot(320, 180); }

    Renderer& renderer = Service<Renderer>();
};

TEST_F(RendererTest, DrawsAnAnimatedSkinThroughTwoCameras) {
    // Made first but drawn second, over the right half. Its lens shows 10 pixels to the unit at the banner.
    Camera& inset = AddCamera({{"depth", "1"}, {"viewport", "0.5 0 0.5 1"}, {"background", "#00ff00"}});
    // The tangent of half this angle is 0.9, so at ten units the lens shows 18 units over 180
    // rows.
    inset.lens = {.fieldOfView = 83.974f};
    Camera& wide = AddCamera({{"background", "#0000ff"}});
    // Moves the origin to column 80, clear of the inset, which covers columns 160 and up.
    wide.Owner().SetLocalPosition({-4, 0, 10});

    // A copy must follow its own joints.
    Object* original = Instantiate(BannerFile());
    Object& banner = *original->Copy();
    original->SetActive(false);

    const Image before = Shoot();
    EXPECT_THAT(before.At(80, 80), Looks(kRed));
    EXPECT_THAT(before.At(240, 85), Looks(kRed));
    // Column 117 is x = -4 + 43 / 20, about -1.85, and row 34 is y = 2.8. The inset's pixel (258,
    // 62) looks at nearly the same spot, so both cameras see it empty now and red once the clip
    // has played.
    EXPECT_THAT(before.At(117, 34), Looks(kBlue));
    EXPECT_THAT(before.At(258, 62), Looks(kGreen));
    // The copy's two triangles, once for each camera. The hidden original must add none.
    EXPECT_EQ(renderer.Counters().triangles, 4);

    banner.Get<ClipPlayer>()->Play("reach");
    RunFor(1.0f);
    const Image after = Shoot();
    EXPECT_THAT(after.At(117, 34), Looks(kRed));
    EXPECT_THAT(after.At(258, 62), Looks(kRed));
    EXPECT_THAT(after.At(80, 88), Looks(kRed));
    EXPECT_THAT(after.At(75, 72), Looks(kBlue));

    banner.SetLayerRecursively(LayerNamed("Inset"));
    // The wide camera now leaves out the banner's new layer, while the inset, whose mask is
    // untouched, goes on showing it.
    wide.layers = MaskOf(kDefaultLayer);
    EXPECT_THAT(Shoot().At(117, 34), Looks(kBlue));
    EXPECT_THAT(Shoot().At(258, 62), Looks(kRed));
}

TEST_F(RendererTest, ModelsTakeTintFlashFogAndLight) {
    AddCamera({{"background", "#0000ff"}});
    Model& model = *Instantiate(BannerFile())->Get<Model>();
    const auto seen = [this] { return Shoot().At(160, 80); };

    model.SetColor({0.5f, 1.0f, 1.0f, 0.5f});
    // The tint halves the red to 0.5, then its alpha mixes that evenly with the blue background:
    // 0.25 red and 0.5 blue.
    EXPECT_THAT(seen(), Looks(Color{0.25f, 0.0f, 0.5f}));
    model.SetColor({});
    model.Flash(kGreen, 1.0f);
    RunFor(0.5f, 0.25f);
    // Halfway through a flash of one second, half of the green is left over the red.
    EXPECT_THAT(seen(), Looks(Color{0.5f, 0.5f, 0.0f}));

    model.Owner().SetLocalEuler({0, 180, 0});
    // The banner is drawn from its front alone, so when turned around it lets the background
    // through.
    EXPECT_THAT(seen(), Looks(kBlue));

    // Without the unlit extension this second banner takes light. It stands where the first one
    // does, and the first still faces away, so it alone is seen from here on.
    Instantiate(BannerFile(BannerBytes("KHR_materials_unlit", "none")));
    Environment& place = Object::Create("Place").Add<Environment>({{"sun", "0 0 1"},
                                                                   {"light", "#ffffff"},
                                                                   {"shade", "#404040"},
                                                                   {"skyTop", "#00ff00"},
                                                                   {"skyHorizon", "#000000"}});
    // The sun vector points towards the light, so (0, 0, 1) falls squarely on a face that looks
    // along +Z.
    EXPECT_THAT(seen(), Looks(kRed));
    EXPECT_THAT(Shoot().At(0, 0), Looks(kGreen));
    EXPECT_THAT(Shoot().At(0, 179), Looks(kBlack));
    // With the sun behind the face just the shade is left: 0x40 of 255, about 0.25 of the red.
    place.lighting.sun = {0, 0, -1};
    EXPECT_NEAR(seen().r, 0.25f, 0.06f);

    Camera::All().front()->lens = {};
    place.ApplyAttributes({{"sun", "0 0 1"}, {"fog", "#0000ff"}, {"fogRange", "5 15"}});
    // The banner is ten units away, halfway through a fog that runs from 5 to 15, so it is half
    // red and half fog.
    EXPECT_THAT(seen(), Looks(Color{0.5f, 0.0f, 0.5f}));
}

TEST_F(RendererTest, APaintersOrderHoldsForQuadsAndModelsAlike) {
    Object& back = *Instantiate(BannerFile());
    Object& front = *Instantiate(BannerFile());
    front.Get<Model>()->SetColor(kBlack);
    // Far behind the first, and beyond the camera's far plane.
    front.SetLocalPosition({-0.5f, 0, -500});
    // The lens is orthographic, so the distance changes neither the size nor the place of the far
    // banner. Being drawn later must be enough to put it on top.
    AddCamera().SetPainter([&](RenderPass& pass) {
        pass.Quads().Add(Strip(-9, 9, kBlue), {});
        pass.DrawModels(back);
        pass.DrawModels(front);
        // The box is in screen units with y upwards. Its lower edge at 420 is (720 - 420) / 4 = 75
        // picture rows from the top, so the green strip ends with row 74 and row 75 still shows
        // the black banner.
        pass.SetClip(Box2{{0, 420}, {1280, 720}});
        pass.Quads().Add(Strip(-9, 9, kGreen), {});
    });
    const Image picture = Shoot();
    EXPECT_THAT(picture.At(140, 80), Looks(kBlue));
    EXPECT_THAT(picture.At(155, 80), Looks(kRed));
    EXPECT_THAT(picture.At(165, 75), Looks(kBlack));
    EXPECT_THAT(picture.At(165, 74), Looks(kGreen));
}

TEST_F(RendererTest, WorldCamerasLeaveOutModelsThatStandInAScreen) {
    AddCamera();
    Object& screen = Object::Create("Screen");
    // This painter draws nothing, so the banner below it could reach the picture only if a camera
    // took it in by itself.
    screen.Add<Camera>({{"depth", "1"}}).SetPainter([](RenderPass&) {});
    Instantiate(BannerFile(), &screen);
    EXPECT_THAT(Shoot().At(160, 80), Looks(kBlack));
}

TEST_F(RendererTest, AnEffectOutsideAScreensTreeShowsWhenItIsOnTheScreensLayer) {
    AddCamera({{"layers", "UI"}}).SetPainter([](RenderPass& pass) { pass.Quads().Add(Strip(-9, 9, kBlue), {}); });
    Object& effect = *Instantiate(BannerFile());
    EXPECT_THAT(Shoot().At(160, 80), Looks(kBlue));
    // Nothing but the layer changes between the two pictures. The banner then has to lie over the
    // strip that the painter drew.
    effect.SetLayerRecursively(LayerNamed("UI"));
    EXPECT_THAT(Shoot().At(160, 80), Looks(kRed));
}

TEST_F(RendererTest, ATexturedMeshFollowsABlendOfJoints) {
    AddCamera();
    Image texel(1, 1);
    texel.Set(0, 0, kGreen);
    std::vector<MeshVertex> corners;
    for (const Vec3& position : {Vec3(-1, -1, 0), {1, -1, 0}, {0, 1, 0}}) {
        // Weights are bytes that add up to 255. The second joint stands 12 units up and pulls by
        // 64 / 255, which lifts the triangle by about 3 units, to row 30.
        corners.push_back({.position = position, .joints = {0, 1}, .weights = {191, 64}});
    }
    const Material material{.texture = std::make_shared<Texture>(texel), .lit = false, .doubleSided = true};
    Object& still = Object::Create("Still");
    Object& moved = Object::Create("Moved");
    moved.SetLocalPosition({0, 12, 0});
    MeshView& view = still.Add<MeshView>();
    view.Show(std::make_shared<MeshPart>(Mesh(corners, {0, 1, 2}), material), nullptr);
    // Both inverse binds are the identity, so a corner's place is just the weighted mean of what
    // the two objects make of it.
    view.SetSkin(std::make_shared<Skin>(std::vector{0, 1}, std::vector(2, Mat4(1.0f))), {&still, &moved});
    EXPECT_THAT(Shoot().At(160, 30), Looks(kGreen));
    EXPECT_THAT(Shoot().At(160, 90), Looks(kBlack));
}

TEST_F(RendererTest, AModelFromAnOrdinaryToolLooksAsItDidThere) {
    AddCamera({{"background", "#000000"}});
    Object& model = *Instantiate(BannerFile(ExportedBytes()));
    // The file has (100, -50, 0) in centimetres with z up. The root matrix turns that into (1, 0,
    // 0.5), and loading mirrors x.
    EXPECT_LT(glm::distance(model.Find("Shot")->Position(), Vec3(-1, 0, 0.5f)), 1e-5f);
    const Image resting = Shoot();
    EXPECT_THAT(resting.At(150, 60), Looks(kRed));
    EXPECT_THAT(resting.At(170, 60), Looks(kGreen));
    EXPECT_THAT(resting.At(150, 80), Looks(kBlue));
    // The square is two units tall and stands on row 90, so its top edge is at row 50 and row 47
    // is background.
    EXPECT_THAT(resting.At(150, 47), Looks(kBlack));

    model.Get<ClipPlayer>()->Play("H01_stand");
    // The upper joint rises by four units, but the top edge follows it by half. It climbs two
    // units, from row 50 to row 10, and the lower edge stays where it was.
    RunFor(2.0f, 0.25f);
    const Image lifted = Shoot();
    EXPECT_THAT(lifted.At(150, 7), Looks(kBlack));
    EXPECT_THAT(lifted.At(150, 13), Looks(kRed));
    EXPECT_THAT(lifted.At(150, 87), Looks(kBlue));
}

TEST_F(RendererTest, QuadsBlendAsTheirStyleSaysAndShareCalls) {
    Image pixels(1, 2);
    pixels.Set(0, 0, kGreen);
    pixels.Set(0, 1, kRed.WithAlpha(0.5f));
    // Decoding gives a null pointer on failure, as the cut file at the end shows. The painter uses
    // the texture on each picture, so both it and the glyph must outlive the last one.
    const auto picture = Texture::Decode(pixels.EncodePng(), "two pixels");
    Texture glyph(1, 1, Texture::Format::kCoverage);
    AddCamera({{"clear", "color"}, {"background", "#0000ff"}}).SetPainter([&](RenderPass& pass) {
        pass.Quads().Add(Strip(8, 6, {}), {picture.get()});
        pass.Quads().Add(Strip(6, 4, {}), {.texture = picture.get(), .additive = true});
        pass.Quads().Add(Strip(4, 2, {}), {.texture = picture.get(), .greyscale = true});
        pass.Quads().Add(Strip(2, 0, kRed), {&glyph});
    });
    // Ten pixels to the unit: the strips take columns 80 to 160 in steps of 20, and the two texels
    // split the height evenly.
    Camera::All().front()->lens.halfHeight = 9.0f;

    const Image first = Shoot();
    EXPECT_THAT(first.At(90, 0), Looks(kGreen));
    EXPECT_THAT(first.At(90, 179), Looks(Color{0.5f, 0.0f, 0.5f}));
    // The additive strip adds its half red and leaves the blue beneath at full strength, where the
    // plain strip halves it.
    EXPECT_THAT(first.At(110, 179), Looks(Color{0.5f, 0.0f, 1.0f}));
    // Pure green turns into a grey of 0.59, the share that green has in brightness.
    EXPECT_THAT(first.At(130, 0), Looks(Color{0.59f, 0.59f, 0.59f}));
    // The glyph has had no coverage written to it yet, so its red strip is invisible.
    EXPECT_THAT(first.At(150, 0), Looks(kBlue));
    // Four quads with four different styles go out in three calls, so at least two styles must be
    // able to share one.
    EXPECT_EQ(renderer.Counters().calls, 3);

    glyph.Update(0, 0, 1, 1, std::array<uint8_t, 1>{64});
    // A coverage of 64 out of 255 acts as an alpha of about 0.25 for the red corners.
    EXPECT_THAT(Shoot().At(150, 0), Looks(Color{0.25f, 0.0f, 0.75f}));

    EXPECT_EQ(Texture::Decode(pixels.EncodePng().substr(0, 40), "cut.png"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cut.png")));
}

// The batch works a colour's bytes out once for corners that share it: each change of colour must still show.
TEST_F(RendererTest, AQuadShadesBetweenTheColoursOfItsCorners) {
    AddCamera().SetPainter([](RenderPass& pass) {
        // Red above and blue below, on the left half of the picture.
        pass.Quads().Add({{{{16, 9, 0}, {0, 0}, kRed},
                           {{0, 9, 0}, {1, 0}, kRed},
                           {{0, -9, 0}, {1, 1}, kBlue},
                           {{16, -9, 0}, {0, 1}, kBlue}}},
                         {});
        // Blue at its left edge and red at its right, on the right half: the last corner goes back to the first colour.
        pass.Quads().Add({{{{0, 9, 0}, {0, 0}, kBlue},
                           {{-16, 9, 0}, {1, 0}, kRed},
                           {{-16, -9, 0}, {1, 1}, kRed},
                           {{0, -9, 0}, {0, 1}, kBlue}}},
                         {});
    });
    // At ten pixels to the unit the two quads fill the picture exactly, so its border pixels show
    // the corner colours and columns 80 and 240 the middles.
    Camera::All().front()->lens.halfHeight = 9.0f;

    const Image picture = Shoot();
    EXPECT_THAT(picture.At(80, 0), Looks(kRed));
    EXPECT_THAT(picture.At(80, 90), Looks(Color{0.5f, 0.0f, 0.5f}));
    EXPECT_THAT(picture.At(80, 179), Looks(kBlue));
    EXPECT_THAT(picture.At(161, 90), Looks(kBlue));
    EXPECT_THAT(picture.At(240, 90), Looks(Color{0.5f, 0.0f, 0.5f}));
    EXPECT_THAT(picture.At(318, 90), Looks(kRed));
}

// Strips of one texture may be gathered into one call if that moves none of them past a strip they
// overlap. Four strips that lie apart need two calls. Where the third covers part of the second,
// it cannot join the first, and three are needed.
TEST_F(RendererTest, QuadsOfTwoTexturesLaidInTurnsShareCallsUnlessOneMustCoverTheOther) {
    Image white(1, 1);
    white.Set(0, 0, Color::FromHex(0xFFFFFF));
    // Both textures hold the same white, so the colours come from the corners and only the
    // texture's identity can split a call.
    const Texture first(white);
    const Texture second(white);
    struct Band {
        float fromX, toX;
        const Texture* texture;
        Color color;
    };
    struct Case {
        const char* what;
        std::vector<Band> bands;
        int calls;
        // The colour halfway up, by the picture's x, which runs the other way from the world's.
        std::vector<std::pair<int, Color>> seen;
    };
    const Case cases[] = {
        {"apart",
         {{-8, -7, &first, kGreen}, {-6, -5, &second, kRed}, {-4, -3, &first, kGreen}, {-2, -1, &second, kRed}},
         2,
         {{310, kGreen}, {270, kRed}, {230, kGreen}, {190, kRed}, {150, kBlue}}},
        {"each over the one before",
         {{-8, 0, &first, kGreen}, {-4, 4, &second, kRed}, {-2, 8, &first, kGreen}},
         3,
         {{280, kGreen}, {220, kRed}, {180, kGreen}, {40, kGreen}}},
    };
    // The painter is set once and reads the current case through this pointer, which must
    // therefore be set before each picture.
    const Case* shown = nullptr;
    AddCamera({{"clear", "color"}, {"background", "#0000ff"}}).SetPainter([&](RenderPass& pass) {
        for (const Band& band : shown->bands) {
            pass.Quads().Add(Strip(band.fromX, band.toX, band.color), {band.texture});
        }
    });
    for (const Case& test : cases) {
        shown = &test;
        const Image picture = Shoot();
        EXPECT_EQ(renderer.Counters().calls, test.calls) << test.what;
        for (const auto& [x, color] : test.seen) {
            EXPECT_THAT(picture.At(x, 90), Looks(color)) << test.what << " at " << x;
        }
    }
}

TEST_F(RendererTest, TheWindowIsLetterboxedWithAndWithoutSmoothing) {
    AddCamera({{"background", "#00ff00"}});
    for (const bool smooth : {false, true}) {
        renderer.SetSmoothEdges(smooth);
        renderer.Draw(480, 480);
        Image column(1, 480);
        glReadPixels(0, 0, 1, 480, GL_RGBA, GL_UNSIGNED_BYTE, column.pixels.data());
        // A 480 x 480 window holds a picture 270 rows high between bars of 105 rows. The bars are
        // equal, so it does not matter that GL reads rows from the bottom up.
        for (const auto& [y, color] : {std::pair(104, kBlack), {105, kGreen}, {374, kGreen}, {375, kBlack}}) {
            EXPECT_THAT(column.At(0, y), Looks(color)) << "row " << y << ", smooth " << smooth;
        }
    }
}

TEST_F(RendererTest, APortraitHasItsOwnShapeAndATransparentGround) {
    Instantiate(BannerFile())->Get<Model>()->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    // Two units over 40 pixels is again 20 pixels to the unit, now in a square picture. Clearing
    // depth alone leaves the ground transparent.
    const Image portrait = renderer.DrawToImage(AddCamera({{"orthographic", "1"}, {"clear", "depth"}}), 40, 40);
    // The red comes back at full strength beside its alpha, not multiplied by it. Column 10 is the
    // banner's first, so column 9 must be empty.
    EXPECT_THAT(portrait.At(10, 10), Looks(kRed.WithAlpha(0.5f)));
    EXPECT_EQ(portrait.At(9, 10).a, 0.0f);
    EXPECT_EQ(portrait.At(10, 30).a, 0.0f);
}

TEST_F(RendererTest, ParticlesFlyAgeAndLeaveTheGamesDiceAlone) {
    AddCamera();
    // A copy, not a reference: it stays at the present state, so the last line can tell whether
    // the particles drew from the shared generator.
    Random dice = Service<Random>();
    Object::Create("Burst").Add<Particles>({{"shape", "square"},
                                            {"burst", "3"},
                                            {"delay", "0.5"},
                                            {"life", "2"},
                                            {"speed", "4"},
                                            {"spread", "0"},
                                            {"gravity", "2"},
                                            {"additive", "false"},
                                            {"colors", "#ff0000 #0000ff"}});
    RunFor(0.4f, 0.1f);
    Shoot();
    EXPECT_EQ(renderer.Counters().quads, 0);
    RunFor(1.1f, 0.1f);
    // At 1.5 seconds the particles are one second old. They have climbed 4 - 2 / 2 = 3 units, to
    // row 30, and are halfway through their life of two seconds, so halfway from red to blue.
    EXPECT_THAT(Shoot().At(160, 30), Looks(Color{0.5f, 0.0f, 0.5f}));
    RunFor(1.1f);
    Shoot();
    // 2.6 seconds are past the delay and the life together, which end at 2.5.
    EXPECT_EQ(renderer.Counters().quads, 0);
    EXPECT_EQ(Service<Random>().Next(), dice.Next());
}

// Its quad leaves out the clear part of the flame's square, and must keep the rest where it was: the widest part near
// the bottom, the tip at the top, and nothing at the narrow middle's side.
TEST_F(RendererTest, AParticleDrawsAllOfItsShapeTheRightWayUp) {
    AddCamera();
    Object::Create("Flame").Add<Particles>({{"shape", "flame"},
                                            {"burst", "1"},
                                            {"life", "10"},
                                            {"speed", "0"},
                                            {"size", "8"},
                                            {"additive", "false"},
                                            {"colors", "#ffffff"}});
    RunFor(0.1f);
    // 80 pixels from the centre to each edge of the square.
    const Image picture = Shoot();
    EXPECT_NEAR(picture.At(196, 118).r, 0.81f, 0.08f);
    EXPECT_NEAR(picture.At(155, 26).r, 0.84f, 0.08f);
    EXPECT_NEAR(picture.At(157, 19).r, 0.54f, 0.1f);
    // Rows 62 and 118 lie equally far from the centre at row 90, so a flame drawn upside down
    // would fail here and at the first check.
    EXPECT_EQ(picture.At(196, 62).r, 0.0f);
    EXPECT_EQ(picture.At(160, 8).r, 0.0f);
}

TEST_F(RendererTest, ATrailStaysBehindItsEmitterWithoutGaps) {
    AddCamera();
    Object& missile = Object::Create("Missile");
    missile.Add<Particles>(
        {{"shape", "square"}, {"rate", "40"}, {"loop", "true"}, {"trail", "true"}, {"colors", "#00ff00"}});
    Step();
    // The emitter has had one step at the origin. The next long step takes it 80 columns to the
    // right, and particles that all started at its new place would leave the columns between bare.
    missile.SetLocalPosition({-4, 0, 0});
    world.Step(0.3f);
    const Image picture = Shoot();
    for (int x = 160; x < 232; ++x) {
        EXPECT_THAT(picture.At(x, 90), Looks(kGreen)) << x;
    }
}

TEST_F(RendererTest, AShadowStaysOnTheGroundUnderItsBone) {
    Object& eye = AddCamera({{"background", "#ffffff"}}).Owner();
    eye.SetLocalPosition({0, 10, 0});
    eye.SetLocalEuler({90, 0, 0});
    Object& hero = Object::Create("Hero");
    Object::Create("Hips", &hero).SetLocalPosition({3, 20, 0});
    hero.Add<BlobShadow>({{"follow", "Hips"}, {"opacity", "0.5"}});
    // The bone is at x = 3, hence column 220. It is also above the camera, so a shadow drawn at
    // the bone's own height would be out of view.
    EXPECT_NEAR(Shoot().At(220, 90).r, 0.52f, 0.02f);
    EXPECT_EQ(Shoot().At(160, 90).r, 1.0f);
}

}  // namespace
}  // namespace ff
