#include "engine/ui/paint/Fonts.h"

#include <gtest/gtest.h>

#include <vector>

namespace ff {
namespace {

// The fonts keep the shapes of the character last asked for, for its other offsets and passes: whatever came before,
// a glyph must come out as it would alone.
TEST(Fonts, AGlyphIsTheSameWhicheverWasMadeBeforeIt) {
    const GlyphRequest letter{.character = U'8', .sizePixels = 40.0f};
    const auto with = [&letter](auto change) {
        GlyphRequest request = letter;
        change(request);
        return request;
    };
    const std::vector<GlyphRequest> requests = {
        letter,
        with([](GlyphRequest& r) { r.phase = 2; }),
        with([](GlyphRequest& r) { r.outlinePixels = 4.0f; }),
        with([](GlyphRequest& r) { r.outlinePixels = 4.0f, r.overOutline = true; }),
        with([](GlyphRequest& r) { r.outlinePixels = 4.0f, r.overOutline = true, r.phase = 1; }),
        with([](GlyphRequest& r) { r.outlinePixels = 2.0f, r.overOutline = true; }),
        with([](GlyphRequest& r) { r.sizePixels = 60.0f, r.outlinePixels = 2.0f, r.overOutline = true; }),
        with([](GlyphRequest& r) { r.weight = FontWeight::kRegular, r.sizePixels = 60.0f; }),
        with([](GlyphRequest& r) { r.character = U'1', r.sizePixels = 60.0f; }),
        letter,
    };

    Pages pages;
    Fonts fonts;
    for (size_t i = 0; i < requests.size(); ++i) {
        Pages ownPages;
        Fonts alone;
        const Box2 expected = alone.Rasterized(ownPages, requests[i]).pixels;
        const Box2 made = fonts.Rasterized(pages, requests[i]).pixels;
        EXPECT_EQ(made.min, expected.min) << "request " << i;
        EXPECT_EQ(made.max, expected.max) << "request " << i;
    }
}

}  // namespace
}  // namespace ff
