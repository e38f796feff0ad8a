/*
 * Composes icons from a glyph, palettes and a picture file, then checks the pixels of the result
 * or the text of the refusal.
 */
#include "engine/render/Image.h"
#include "engine/ui/paint/Atlases.h"
#include "tests/content/SourceFolder.h"
#include "tools/content/icons/IconComposer.h"

namespace ff::builder {
namespace {

class IconTest : public SourceFolder {
protected:
    IconTest() {
        // The three colours of a palette are alike, so a dot is flat whichever of them it uses.
        _composer.AddPalette("red", {"ff0000", "ff0000", "ff0000"});
        _composer.AddPalette("blue", {"0000ff", "0000ff", "0000ff"});
        _composer.AddGlyphs(R"(<svg><g id="dot" palettes="red"><circle r="8" fill="$A" stroke="none"/></g></svg>)");
    }

    IconComposer _composer{_sources};
};

TEST_F(IconTest, PlacesAndRecoloursLayersWhoseGradientIdsCollide) {
    // This gradient shares the name "red" with a palette but is green, so mixed-up ids would show
    // as a wrong colour.
    Write("art/ui/leaf.svg", R"svg(<svg width="16" height="16">
        <linearGradient id="red"><stop stop-color="#00ff00"/><stop offset="1" stop-color="#00ff00"/></linearGradient>
        <rect width="16" height="16" fill="url(#red)"/></svg>)svg");
    _composer.Compose("pair", 64, 64, "dot at -20 0, dot blue at 20 0");

    // The quarter turn takes the red dot from (-20, 0) to (0, -20), which is pixel (32, 12) around
    // the middle (32, 32); the blue one lands on (32, 52).
    const Image image = RasterizeSvg(_composer.Compose("all", 64, 64, "ui/leaf, pair turn 90"), {0, 0}).value();
    EXPECT_EQ(image.At(32, 12), Color(1, 0, 0, 1));
    EXPECT_EQ(image.At(32, 32), Color(0, 1, 0, 1));
    EXPECT_EQ(image.At(32, 52), Color(0, 0, 1, 1));
    EXPECT_EQ(image.At(12, 32).a, 0);
}

TEST_F(IconTest, RefusesFaultyLayers) {
    const std::pair<std::string, std::string> cases[] = {
        {"dot, ui/absent", "there is no glyph or picture 'ui/absent'"},
        {"dot mauve", "there is no palette 'mauve'"},
        {"dot at 3", "a number is missing in 'dot at 3'"},
    };
    for (const auto& [layers, complaint] : cases) {
        EXPECT_EQ(Refusal([&] { _composer.Compose("icon", 64, 64, layers); }), complaint);
    }
}

}  // namespace
}  // namespace ff::builder
