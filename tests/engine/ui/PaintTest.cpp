/*
 * Draws small scenes through a real GL context and checks the pixels, the renderer's counters and
 * whether a frame was drawn at all. The fixture puts a few pictures and a model into the test
 * package, and each test builds its markup on top of these. ColorAt takes a screenshot of the full
 * 1280 x 720 layout, while Frame advances the world and draws the small window, whose middle
 * ColorInWindow reads. Frame returns false when the picture has not changed, so tests about
 * redrawing call Settle first and Invalidate when they need a drawing regardless.
 */
#include <GLES3/gl3.h>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Colors.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/paint/Atlases.h"
#include "tests/engine/render/Banner.h"
#include "tests/engine/ui/UiTest.h"

namespace ff {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Plain white, so that a sprite shows exactly the colour it is given.
constexpr std::string_view kWhite =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)";
// Green, with a red band 10 wide down its left side.
constexpr std::string_view kBand = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" {}>
    <rect width="40" height="20" fill="#0f0"/><rect width="10" height="20" fill="#f00"/></svg>)";

// A base of its own, so that the context outlives the world.
struct HiddenWindow {
    Window window{{.size = {64, 64}, .offscreen = true}};
};

// Bases are built in the order listed and destroyed in reverse, so HiddenWindow has to stay in
// front of UiTest.
class Painting : public HiddenWindow, public UiTest {
protected:
    Painting() {
        package->files["art/ui/white.svg"] = kWhite;
        package->files["art/ui/band.svg"] = fmt::format(kBand, "");
        package->files["art/ui/sliced.svg"] = fmt::format(kBand, R"(data-slice="12 0 12 0")");
        package->files["banner.glb"] = BannerBytes();
    }

    // The colour at a point of the frame, rounded to 0, 8 or f in each channel.
    static std::string ColorAt(Vec2 point, int density = 1) {
        const Image image = Service<Renderer>().Screenshot(1280 * density, 720 * density);
        // Points count from the middle with y upward and image rows from the top, so {-110, 0} is
        // read at pixel (530, 360), and at three times that with density 3.
        const Vec2 pixel = Vec2(640 + point.x, 360 - point.y) * static_cast<float>(density);
        const Vec4 color = ToVec4(image.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
        std::string digits;
        for (int channel = 0; channel < 3; ++channel) {
            // The wide middle range lets a half-transparent colour come out as 8 in spite of
            // rounding and blending.
            digits += color[channel] < 0.2f ? '0' : color[channel] < 0.8f ? '8' : 'f';
        }
        return digits;
    }

    // One frame of logic, and then the window's drawing. True when it drew.
    bool Frame(glm::ivec2 size = {64, 64}) {
        Step();
        return Service<Renderer>().Draw(size.x, size.y);
    }

    // The middle of the window's back buffer, rounded as ColorAt does.
    static std::string ColorInWindow() {
        // The buffer has four bytes as RGBA is read, though alpha is then ignored. The point is
        // the middle only for a window of 64 x 64.
        std::array<uint8_t, 4> pixel{};
        glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        std::string digits;
        for (int channel = 0; channel < 3; ++channel) {
            // 51 and 204 are 0.2 and 0.8 of 255, the same limits as in ColorAt.
            digits += pixel[channel] < 51 ? '0' : pixel[channel] < 204 ? '8' : 'f';
        }
        return digits;
    }

    // The first frames also pack the pictures afresh and ready the shaders that the models met.
    void Settle() {
        for (int frame = 0; frame < 3; ++frame) {
            Frame();
        }
    }
};

TEST_F(Painting, ShowsWhatTheLayoutSays) {
    // Stretched to 400, the band is ten times as wide and ends at -100, but sliced it stays 10
    // wide and ends at -190. Fitted into 400 x 40 it keeps its shape, 80 x 40, so -50 is empty. A
    // fill of 0.2 shows only the first 80, up to -120.
    const struct {
        const char* xml;
        // Points from the middle of the frame, y upward, each with the colour expected there.
        std::vector<std::pair<Vec2, const char*>> points;
    } cases[] = {
        {R"(<Sprite sprite="band" size="400 40"/>)", {{{-110, 0}, "f00"}, {{-90, 0}, "0f0"}, {{0, 22}, "000"}}},
        {R"(<Sprite sprite="sliced" size="400 40"/>)", {{{-195, 0}, "f00"}, {{-185, 0}, "0f0"}}},
        {R"(<Sprite sprite="band" size="400 40" flip="x"/>)", {{{110, 0}, "f00"}, {{-110, 0}, "0f0"}}},
        {R"(<Sprite sprite="band" size="400 40" fit="true"/>)", {{{-30, 0}, "f00"}, {{-50, 0}, "000"}}},
        {R"(<Sprite sprite="band" size="400 40" fill="0.2"/>)", {{{-125, 0}, "f00"}, {{-115, 0}, "000"}}},
        {R"(<Sprite sprite="white" size="100" fill="0.3" fillMode="radial"/>)",
         {{{-45, 45}, "fff"}, {{-45, -8}, "fff"}, {{-45, -22}, "000"}, {{10, 40}, "000"}}},
        {R"(<Sprite sprite="sliced" size="400" fill="0.7" fillMode="radial"/>)",
         {{{-195, 0}, "f00"}, {{-185, 0}, "0f0"}, {{100, -50}, "0f0"}, {{100, -20}, "000"}}},
        {R"(<Panel depth="1" alpha="0.5"><Sprite sprite="white" color="#ff0000"/></Panel>
            <Sprite sprite="white" color="#0000ff"/>)",
         {{{0, 0}, "808"}}},
        {R"(<Button enabled="false"><Sprite sprite="band"/></Button>)", {{{0, 0}, "888"}}},
        {R"(<Button enabled="false" component="Toggle"><Sprite sprite="band"/></Button>)", {{{0, 0}, "0f0"}}},
        {R"(<ScrollArea size="100"><Sprite sprite="band" size="400" rotation="0 0 30"/></ScrollArea>)",
         {{{48, 48}, "0f0"}, {{52, 0}, "000"}}},
        {R"(<Label text="[ff0000]■[-]■" fontSize="100" color="#00ff00"/>)", {{{-48, 0}, "f00"}, {{48, 0}, "0f0"}}},
        // The letters lie over their outline, which keeps its own colour under a tag and between the letters.
        {R"(<Label text="[0000ff]■[-]■" fontSize="100" color="#00ff00" outline="8" outlineColor="#ff0000"/>)",
         {{{-46, 0}, "00f"},
          {{-86, 0}, "f00"},
          {{-6, 0}, "f00"},
          {{0, 0}, "000"},
          {{48, 0}, "0f0"},
          {{48, 40}, "f00"}}},
        {R"(<Panel alpha="0.5"><Label text="■" fontSize="100" color="#0000ff" outline="8" outlineColor="#ff0000"/>
            </Panel>)",
         {{{0, 0}, "008"}, {{0, 40}, "800"}}},
        {R"(<Sprite sprite="white"/><Model source="banner.glb" scale="200" rotation="0 180 0"/>
            <Sprite sprite="white" color="#0000ff" size="60"/>)",
         {{{0, 100}, "f00"}, {{0, 20}, "00f"}, {{0, 220}, "fff"}}},
    };
    // A radial fill starts at the top and runs anticlockwise. 0.3 of a turn is 108 degrees, 18
    // past the left, so at x = -45 the edge lies at about y = -15, between the points at -8 and
    // -22. 0.7 is 252 degrees and stops 18 short of the right, which at x = 100 is about y = -32.
    for (const auto& [xml, points] : cases) {
        Build(xml);
        // In the half-transparent label the middle must be 008. Were the letter blended over its
        // own outline, a quarter of the red would remain and the result would be 808.
        for (const auto& [point, color] : points) {
            EXPECT_EQ(ColorAt(point), color) << xml << " at " << point.x << " " << point.y;
        }
        // Build only adds, so the last case must be cleared away before the next is drawn.
        root.DestroyChildren();
    }
}

TEST_F(Painting, AnEffectOutsideTheTreeIsDrawnOnce) {
    Object& effect = *Instantiate(BannerFile());
    // On the root's layer the camera that shows the widgets sees it as well, although it is not
    // among the root's children.
    effect.SetLayerRecursively(root.Layer());
    effect.SetLocalEuler({0, 180, 0});
    effect.Get<Tintable>()->SetColor(Color().WithAlpha(0.7f));
    // Drawn once, red at 0.7 rounds to 8. Drawn twice it would reach 1 - 0.3 * 0.3 = 0.91 and
    // round to f.
    EXPECT_EQ(ColorAt({0, 100}), "800");
}

TEST_F(Painting, RasterisesAgainWhenTheDensityChanges) {
    Build(R"(<Sprite sprite="band" size="40 20"/>)");
    // The red ends at -10, a quarter of the width of 40. At density 3 the two points fall on the
    // neighbouring pixels 1889 and 1890, so a picture merely enlarged from density 1 would blur
    // the edge between them.
    for (const int density : {1, 3}) {
        EXPECT_EQ(ColorAt({-10.1f, 0}, density), "f00");
        EXPECT_EQ(ColorAt({-9.9f, 0}, density), "0f0");
    }
}

TEST_F(Painting, APictureStandsUpright) {
    Build(R"(<Picture name="x" size="100"/>)");
    Image image(1, 2);
    // Only the upper of the two pixels is red, so a picture drawn upside down would not show red
    // in its upper half.
    image.Set(0, 0, Color::FromHex(0xFF0000));
    Get<Picture>("x").SetTexture(std::make_shared<Texture>(image));
    EXPECT_EQ(ColorAt({0, 40}), "f00");
}

TEST_F(Painting, RowsOutOfSightCostNoQuads) {
    Build(R"(<ScrollArea size="100 200">
               <LayoutTable cell="100 50"><Sprite repeat="200" sprite="white" size="100 48"/></LayoutTable>
             </ScrollArea>)");
    ColorAt({0, 0});
    // The window is 200 high and a row takes 50, so 4 of the 200 rows are in sight.
    EXPECT_EQ(Service<Renderer>().Counters().quads, 4);
}

TEST_F(Painting, AnOutlinedLetterTakesOneQuad) {
    Build(R"(<Label text="■ ■" fontSize="100" outline="8"/>)");
    ColorAt({0, 0});
    // There are two visible letters, and the space takes no quad. Outlines drawn separately would
    // make it 4.
    EXPECT_EQ(Service<Renderer>().Counters().quads, 2);
}

// The dimming behind a dialog covers the frame: it reads no texture, and looks as a small sprite of the picture does.
TEST_F(Painting, AWideWhiteSpriteIsDrawnInItsPlainColourToTheSamePixels) {
    Build(R"(<Object>
               <Sprite sprite="white" size="1280 300" position="0 200" color="#3080c080"/>
               <Sprite sprite="white" size="100 100" position="0 -200" color="#3080c080"/>
             </Object>)");
    ColorAt({0, 0});
    // One call is for the wide sprite without a texture, the other for the small one from its
    // page.
    EXPECT_EQ(Service<Renderer>().Counters().calls, 2) << "the wide sprite did not leave the page's call";

    const Image image = Service<Renderer>().Screenshot(1280, 720);
    // The sprites' middles at 200 and -200 are rows 160 and 560. Row 360 lies between the two and
    // shows the bare background. The bytes are compared exactly, as the rounded digits would hide
    // a slight difference.
    const Color wide = image.At(640, 160);
    const Color small = image.At(640, 560);
    EXPECT_EQ(ToBytes(ToVec4(wide)), ToBytes(ToVec4(small)));
    EXPECT_NE(ToBytes(ToVec4(wide)), ToBytes(ToVec4(image.At(640, 360)))) << "nothing was drawn";
}

// The renderer sets only the GL state that differs from what it last set, and takes nothing on trust between pictures.
TEST_F(Painting, StateThatOtherCodeChangesBetweenPicturesIsSetAgain) {
    Build(R"(<Object>
               <Sprite sprite="white" size="1280 720"/>
               <Sprite sprite="white" size="1280 720" color="#00000080"/>
             </Object>)");
    Renderer& renderer = Service<Renderer>();
    Settle();
    // The settled picture would not be drawn again by itself.
    renderer.Invalidate();
    EXPECT_TRUE(Frame());
    const std::string blended = ColorInWindow();
    // Half-transparent black over white gives grey, a result that depends on blending being on.
    ASSERT_EQ(blended, "888");

    // Each of these would show if it were left in place: without blending the upper sprite turns
    // the window black, with no program nothing is drawn properly, and culling with the front face
    // reversed can drop the quads.
    glDisable(GL_BLEND);
    glUseProgram(0);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    renderer.Invalidate();
    EXPECT_TRUE(Frame());
    EXPECT_EQ(ColorInWindow(), blended);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Painting, AnUnknownSpriteIsAFaultWhenItIsSet) {
    auto bundle = std::make_shared<MemorySource>();
    bundle->files["art/cards/hero.png"] = Image(30, 50).EncodePng();
    // The file exists under exactly this path, so the fault expected below shows that the name
    // itself is refused and not merely that nothing was found.
    bundle->files["art/ui/../secret.png"] = Image(1, 1).EncodePng();
    Service<Atlases>().AddSource(bundle);
    // The sprite is inactive and nothing is drawn, so the faults can come only from the setters.
    Build(R"(<Sprite name="x" sprite="band" active="false"/>)");
    auto& sprite = Get<Sprite>("x");

    sprite.SetAtlas("cards");
    sprite.SetSpriteName("hero");
    EXPECT_EQ(sprite.NaturalSize(), Vec2(30, 50));
    // An empty name means no picture and is no fault.
    sprite.SetSpriteName("");
    // There is a band in the ui atlas, but the sprite now looks in cards, which has none.
    sprite.SetSpriteName("band");
    sprite.SetSprite("ui", "../secret");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("\"band\""), HasSubstr("secret")));
    EXPECT_EQ(sprite.NaturalSize(), Vec2(0, 0));
}

TEST_F(Painting, ADamagedPictureIsAnErrorThatNamesIt) {
    auto bundle = std::make_shared<MemorySource>();
    // A PNG's signature and header chunk take 33 bytes, so 40 leave the picture's size readable
    // and its pixels missing.
    bundle->files["art/cards/cut.png"] = Image(30, 50).EncodePng().substr(0, 40);
    bundle->files["art/cards/torn.svg"] = std::string(kWhite.substr(0, 30));
    // This one is well-formed but has neither a size nor anything to draw, and it counts as
    // damaged all the same.
    bundle->files["art/cards/empty.svg"] = R"(<svg xmlns="http://www.w3.org/2000/svg"/>)";
    Service<Atlases>().AddSource(bundle);
    Build(R"(<Sprite name="x" atlas="cards" size="40"/>)");

    for (const char* name : {"cut", "torn", "empty"}) {
        Get<Sprite>("x").SetSpriteName(name);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr("damaged")))) << name;
        // Clears whatever faults came along with the error, so that they do not carry over to the
        // next name.
        TakeFaults();
        // The sprite reaches only 20 from the middle, so the second point is bare background, and
        // equal colours mean that nothing was drawn for the damaged picture.
        EXPECT_EQ(ColorAt({0, 0}), ColorAt({200, 200}));
    }
}

TEST_F(Painting, AStillPictureIsDrawnOnceAndAgainOnlyWhenSomethingInItChanges) {
    Build(R"(<Sprite name="Square" sprite="white" size="400" color="#ff0000"/>
             <Label name="Text" text="A" fontSize="60" position="0 260"/>
             <Model name="Banner" source="banner.glb" scale="100" position="450 0 0" rotation="0 180 0"/>)");
    EXPECT_TRUE(Frame());
    EXPECT_EQ(ColorInWindow(), "f00");
    Settle();
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(Frame());
    EXPECT_EQ(Service<Renderer>().Counters().calls, 0);

    Object& square = Find("Square");
    // The order matters, as each change builds on those before it: the copy is made after the new
    // colour and so is blue, and the square is hidden last, which leaves the copy alone in view.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a moved sprite",
         [&] {
             square.SetLocalPosition({10, 0, 0});
         }},
        {"a turned model",
         [&] {
             Find("Banner").SetLocalEuler({0, 150, 0});
         }},
        {"a changed text", [&] { Get<Label>("Text").SetText("B"); }},
        {"a new colour", [&] { Get<Sprite>("Square").SetColor(Color::FromHex(0x0000FF)); }},
        {"a new object",
         [&] {
             square.Copy(square.Parent())->SetLocalPosition({-300, 0, 0});
         }},
        {"a hidden one", [&] { square.SetActive(false); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // Each change must cost exactly one drawing: this frame draws, and the next finds nothing
        // new.
        EXPECT_TRUE(Frame()) << change;
        if (std::string_view(change) == "a new colour") {
            EXPECT_EQ(ColorInWindow(), "00f");
        }
        EXPECT_FALSE(Frame()) << change;
    }

    // The scene is the same, so the new size alone has to bring about a drawing.
    EXPECT_TRUE(Frame({64, 48})) << "a resized window";
    EXPECT_FALSE(Frame({64, 48}));
    Service<Renderer>().Invalidate();
    EXPECT_TRUE(Frame({64, 48})) << "an exposed window";
    // A shot draws whatever the window last did.
    EXPECT_EQ(ColorAt({0, 0}), "000");
    // The copy is 400 wide around -300 and so ends at -100, which leaves the middle empty with the
    // square hidden.
    EXPECT_EQ(ColorAt({-300, 0}), "00f");
}

TEST_F(Painting, ABlinkingCaretIsDrawnEachTimeItTurns) {
    Build(R"(<TextInput name="Field" size="600 100"><Label fontSize="60"/></TextInput>)");
    Tap("Field");
    ASSERT_TRUE(Get<TextInput>("Field").HasFocus());
    // Gets the drawings caused by the focus itself out of the way before counting.
    Settle();
    // It shows for 0.6 of every second, so in two seconds it turns four times.
    int drawn = 0;
    // At 60 frames a second this is two whole blinks, so the count does not depend on where in a
    // blink it starts.
    for (int frame = 0; frame < 120; ++frame) {
        drawn += Frame() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 4);
}

TEST_F(Painting, WhatAnOpaquePageHidesIsNotDrawn) {
    Object& eye = Object::Create("Eye");
    eye.SetLocalPosition({0, 0, 10});
    eye.SetLocalEuler({0, 180, 0});
    // The camera looks back at the origin from z = 10 and sees only the default layer. Its depth
    // of -1 puts its picture underneath the page.
    eye.Add<Camera>({{"orthographic", "4.5"}, {"depth", "-1"}}).layers = MaskOf(kDefaultLayer);
    Object& banner = *Instantiate(BannerFile());
    Build(R"(<Sprite name="Page" sprite="white" size="1280 720"/>)");
    Renderer& renderer = Service<Renderer>();

    Settle();
    renderer.Invalidate();
    EXPECT_TRUE(Frame());
    // Shows that the model's drawing was really left out, which the white pixel below cannot tell
    // from its being painted over.
    EXPECT_GT(renderer.HiddenSteps(), 0);
    EXPECT_EQ(ColorInWindow(), "fff");
    // Nothing that can be seen changes, so the move must not cost a drawing.
    banner.SetLocalPosition({1, 0, 0});
    EXPECT_FALSE(Frame()) << "a hidden model moved";

    // Once the page lets something through, the model has to be drawn again and its moves count.
    Get<Sprite>("Page").SetColor(Color().WithAlpha(0.5f));
    EXPECT_TRUE(Frame());
    EXPECT_EQ(renderer.HiddenSteps(), 0);
    banner.SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(Frame()) << "a model that shows through moved";
    // Half white over the red model gives full red and half of green and blue.
    EXPECT_EQ(ColorInWindow(), "f88");
}

// The title's first frame is all curtain, at the alpha of the clip's first instant.
TEST_F(Painting, AFadeThatHasOnlyJustBegunHidesWhatIsBehindItAsAnOpaquePageDoes) {
    Object& eye = Object::Create("Eye");
    eye.SetLocalPosition({0, 0, 10});
    eye.SetLocalEuler({0, 180, 0});
    eye.Add<Camera>({{"orthographic", "4.5"}, {"depth", "-1"}}).layers = MaskOf(kDefaultLayer);
    Instantiate(BannerFile());
    Build(R"(<Sprite name="Curtain" sprite="white" size="1280 720"/>)");
    Renderer& renderer = Service<Renderer>();
    Settle();

    struct Case {
        float alpha;
        bool hides;
        const char* seen;
    };
    // 0.9999 draws as 255 of 255, 0.99 as 252.
    for (const Case& test : {Case{1.0f, true, "fff"}, {0.9999f, true, "fff"}, {0.99f, false, "fff"}}) {
        // All three alphas look white once rounded, so the colour alone cannot tell them apart,
        // and HiddenSteps shows whether the model behind was skipped.
        Get<Sprite>("Curtain").SetColor(Color().WithAlpha(test.alpha));
        // Going from 1 to 0.9999 may leave the picture as it was, so the drawing is asked for
        // outright.
        renderer.Invalidate();
        EXPECT_TRUE(Frame());
        EXPECT_EQ(renderer.HiddenSteps() > 0, test.hides) << test.alpha;
        EXPECT_EQ(ColorInWindow(), test.seen) << test.alpha;
    }
}

}  // namespace
}  // namespace ff
