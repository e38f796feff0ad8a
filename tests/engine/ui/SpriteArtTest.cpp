/*
 * Checks how many pixels a vector picture is rasterised to at a given magnification, and when two
 * magnifications share one raster. Each test loads an SVG from memory, asks its Pixels for regions
 * in a Pages of its own, and measures them with WidthInPixels. Equal texture and equal uv corners
 * mean that a region was reused, which can be told only within the same Pages. The two slots in
 * kSpot take attributes for the svg element and shapes drawn over the spot.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/paint/Atlases.h"
#include "engine/ui/paint/Pages.h"
#include "tests/support/engine/MemorySource.h"

namespace ff {
namespace {

// A soft white spot 32 units across, with nothing sharp inside it, and the same spot cut by a hard-edged square.
constexpr std::string_view kSpot = R"svg(<svg xmlns="http://www.w3.org/2000/svg" {} width="32" height="32">
    <defs><radialGradient id="g" cx="16" cy="16" r="16" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
    <circle cx="16" cy="16" r="16" fill="url(#g)"/>{}</svg>)svg";

// The uv span is a fraction of the whole texture, so it is scaled by the texture's width; rounding
// absorbs the float error that truncation would turn into one pixel less.
int WidthInPixels(const Region& region) {
    return static_cast<int>(std::lround((region.uv.max.x - region.uv.min.x) * region.texture->Width()));
}

std::shared_ptr<SpriteArt> Load(std::string bytes) {
    auto source = std::make_shared<MemorySource>();
    source->files["art/ui/spot.svg"] = std::move(bytes);
    return SpriteArt::Load({source, "art/ui/spot.svg"});
}

TEST(SpriteArt, ASmoothPictureDrawnLargerSharesPixelsOfItsOwnSize) {
    const auto smooth = Load(fmt::format(kSpot, R"(data-smooth="true")", ""));
    ASSERT_NE(smooth, nullptr);
    Pages pages;

    const Region own = smooth->Pixels(pages, 1.0f);
    EXPECT_EQ(WidthInPixels(own), 32);
    // Nothing sharp would be gained by more pixels, so even at 9 times the size the 32-pixel
    // region must come back, not merely one of equal width.
    for (const float magnification : {1.3f, 3.1f, 4.0f, 9.0f}) {
        const Region larger = smooth->Pixels(pages, magnification);
        EXPECT_EQ(larger.texture, own.texture) << magnification;
        EXPECT_EQ(larger.uv.min, own.uv.min) << magnification;
        EXPECT_EQ(larger.uv.max, own.uv.max) << magnification;
    }
    // Drawn smaller, it still takes fewer pixels.
    EXPECT_EQ(WidthInPixels(smooth->Pixels(pages, 0.5f)), 16);
}

TEST(SpriteArt, APictureWithEdgesIsRasterisedAsFineAsItIsDrawn) {
    const auto edged = Load(fmt::format(kSpot, "", R"(<rect x="8" y="8" width="16" height="16" fill="#f00"/>)"));
    ASSERT_NE(edged, nullptr);
    Pages pages;

    EXPECT_EQ(WidthInPixels(edged->Pixels(pages, 1.0f)), 32);
    EXPECT_EQ(WidthInPixels(edged->Pixels(pages, 2.0f)), 64);
    // Sizes round up to quarters of an octave, and stop at four times the natural size.
    EXPECT_EQ(WidthInPixels(edged->Pixels(pages, 3.5f)), 128);
    // Without the limit of four, this would need at least 288 pixels.
    EXPECT_EQ(WidthInPixels(edged->Pixels(pages, 9.0f)), 128);
}

TEST(SpriteArt, APictureWithAFinestSizeIsRasterisedNoFinerThanThat) {
    const auto rays = Load(fmt::format(kSpot, R"(data-finest="2")", R"(<path d="M16 16 L32 0 L32 8Z" fill="#fff"/>)"));
    ASSERT_NE(rays, nullptr);
    Pages pages;

    // 1.5 is 0.58 octaves, which rounds up to 0.75, a factor of 1.68: 32 * 1.68 gives 54.
    EXPECT_EQ(WidthInPixels(rays->Pixels(pages, 1.5f)), 54);
    const Region finest = rays->Pixels(pages, 2.0f);
    EXPECT_EQ(WidthInPixels(finest), 64);
    // 2.2 would round up to 2.38 and 76 pixels, but data-finest="2" holds all three to the region
    // made for 2.
    for (const float magnification : {2.2f, 3.5f, 9.0f}) {
        const Region larger = rays->Pixels(pages, magnification);
        EXPECT_EQ(larger.texture, finest.texture) << magnification;
        EXPECT_EQ(larger.uv.min, finest.uv.min) << magnification;
    }
}

TEST(SpriteArt, ALargePictureIsRasterisedCloseToTheSizeAtWhichItIsDrawn) {
    const auto backdrop = Load(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="360">
        <rect x="40" y="40" width="560" height="280" fill="#f00"/></svg>)svg");
    ASSERT_NE(backdrop, nullptr);
    Pages pages;

    // Drawn 940 units wide: the next quarter octave would take 1076 pixels, the next sixteenth 945.
    const Region drawn = backdrop->Pixels(pages, 940.0f / 640.0f);
    EXPECT_EQ(WidthInPixels(drawn), 945);
    // 941 still lies below the 945 step, so a slight change of size reuses the raster instead of
    // making another.
    EXPECT_EQ(backdrop->Pixels(pages, 941.0f / 640.0f).texture, drawn.texture);
    EXPECT_EQ(WidthInPixels(backdrop->Pixels(pages, 2.0f)), 1280);
}

}  // namespace
}  // namespace ff
