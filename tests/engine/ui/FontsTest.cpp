#include "engine/ui/paint/Fonts.h"

#include <gtest/gtest.h>

#include <vector>

namespace ff {
namespace {

// The fonts keep the shapes of the character last asked for, for its other offsets and passes: whatever came before,
// a glyph must come out pixel for pixel as it would alone. Each request differs from the one before it in one way.
TEST(Fonts, AGlyphIsTheSameWhicheverWasMadeBeforeIt) {
    GlyphRequest request{.character = U'8', .sizePixels = 40.0f};
    std::vector<GlyphRequest> requests = {request};
    const auto then = [&](auto change) {
        change(request);
        requests.push_back(request);
    };
    then([](GlyphRequest& r) { r.phase = 2; });
    then([](GlyphRequest& r) { r.outlinePixels = 4.0f; });
    then([](GlyphRequest& r) { r.overOutline = true; });
    then([](GlyphRequest& r) { r.phase = 1; });
    then([](GlyphRequest& r) { r.outlinePixels = 2.0f; });
    then([](GlyphRequest& r) { r.sizePixels = 60.0f; });
    then([](GlyphRequest& r) { r.weight = FontWeight::kRegular; });
    then([](GlyphRequest& r) { r.character = U'1'; });
    then([](GlyphRequest& r) { r.outlinePixels = 0.0f, r.overOutline = false; });
    requests.push_back(requests.front());

    Fonts fonts;
    for (size_t i = 0; i < requests.size(); ++i) {
        const GlyphPicture expected = Fonts().Picture(requests[i]);
        const GlyphPicture made = fonts.Picture(requests[i]);
        ASSERT_GT(expected.image.width, 0) << "request " << i;
        EXPECT_EQ(made.left, expected.left) << "request " << i;
        EXPECT_EQ(made.top, expected.top) << "request " << i;
        EXPECT_EQ(made.image.width, expected.image.width) << "request " << i;
        EXPECT_EQ(made.image.height, expected.image.height) << "request " << i;
        EXPECT_TRUE(made.image.pixels == expected.image.pixels) << "request " << i;
    }
}

}  // namespace
}  // namespace ff
