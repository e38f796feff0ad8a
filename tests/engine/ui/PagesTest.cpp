#include "engine/ui/paint/Pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

// A picture's pixels in its page, with the border that keeps filtering from reaching a neighbour.
struct Placed {
    const Texture* page;
    int left;
    int top;
    int right;
    int bottom;
};

Placed PlacedOf(const Region& region) {
    const float width = static_cast<float>(region.texture->Width());
    const float height = static_cast<float>(region.texture->Height());
    return {region.texture, static_cast<int>(std::lround(region.uv.min.x * width)) - 1,
            static_cast<int>(std::lround(region.uv.max.y * height)) - 1,
            static_cast<int>(std::lround(region.uv.max.x * width)) + 1,
            static_cast<int>(std::lround(region.uv.min.y * height)) + 1};
}

bool Overlap(const Placed& one, const Placed& other) {
    return one.page == other.page && one.left < other.right && other.left < one.right && one.top < other.bottom &&
           other.top < one.bottom;
}

TEST(Pages, PicturesOfManyHeightsShareOnePageWithoutOverlapping) {
    // Glyphs of every size, and a few tall sprites that each used to take a whole row of the page to themselves.
    std::vector<glm::ivec2> sizes;
    for (int i = 0; i < 1500; ++i) {
        sizes.emplace_back(10 + i * 7 % 40, 12 + i * 13 % 50);
    }
    for (int i = 0; i < 12; ++i) {
        sizes.emplace_back(150 + i * 17, 260 + i * 23);
    }

    Pages pages;
    std::vector<Placed> placed;
    for (const glm::ivec2& size : sizes) {
        const Region region = pages.Add(Image(size.x, size.y));
        ASSERT_NE(region.texture, nullptr);
        placed.push_back(PlacedOf(region));
    }

    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].page, placed.front().page) << "picture " << i << " took a second page";
        EXPECT_GE(placed[i].left, 0);
        EXPECT_GE(placed[i].top, 0);
        EXPECT_LE(placed[i].right, placed[i].page->Width());
        EXPECT_LE(placed[i].bottom, placed[i].page->Height());
        EXPECT_EQ(placed[i].right - placed[i].left, sizes[i].x + 2);
        EXPECT_EQ(placed[i].bottom - placed[i].top, sizes[i].y + 2);
        for (size_t j = 0; j < i; ++j) {
            ASSERT_FALSE(Overlap(placed[i], placed[j])) << "pictures " << j << " and " << i;
        }
    }
}

TEST(Pages, APopUpsBackdropSharesAPageWhereAWholeScreenPictureHasItsOwnTexture) {
    Pages pages;
    const Texture* page = pages.Add(Image(10, 10)).texture;
    EXPECT_EQ(pages.Add(Image(940, 529)).texture, page);

    const Region screen = pages.Add(Image(1280, 720));
    ASSERT_NE(screen.texture, page);
    EXPECT_EQ(screen.texture->Width(), 1282);
    EXPECT_EQ(screen.texture->Height(), 722);
}

TEST(Pages, AFullPageIsFollowedByOthersHalfAsHighUnlessAPictureNeedsMore) {
    Pages pages;
    const Texture* first = pages.Add(Image(600, 600)).texture;
    std::set<const Texture*> textures;
    for (int i = 0; i < 12; ++i) {
        textures.insert(pages.Add(Image(600, 600)).texture);
    }
    // Nine of these fit on the first page, 2048 pixels a side, and three on each that follows, 1024 pixels high.
    EXPECT_TRUE(textures.contains(first));
    ASSERT_EQ(textures.size(), 3);
    for (const Texture* page : textures) {
        EXPECT_EQ(page->Width(), 2048);
        EXPECT_EQ(page->Height(), page == first ? 2048 : 1024);
    }

    // Taller than such a page, but not so large as to need a texture of its own.
    const Region tall = pages.Add(Image(300, 1050));
    EXPECT_FALSE(textures.contains(tall.texture));
    EXPECT_EQ(tall.texture->Height(), 2048);
    EXPECT_EQ(PlacedOf(tall).bottom - PlacedOf(tall).top, 1052);
}

TEST(Pages, ALargePictureThatFitsNoOpenPageTakesATextureOfItsOwnRatherThanANewPage) {
    Pages pages;
    const Texture* first = pages.Add(Image(600, 600)).texture;
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(pages.Add(Image(600, 600)).texture, first);
    }

    // A pop-up's backdrop as it is drawn: a new page of 2048 x 1024 would hold little else but it.
    const Region backdrop = pages.Add(Image(945, 532));
    ASSERT_NE(backdrop.texture, first);
    EXPECT_EQ(backdrop.texture->Width(), 947);
    EXPECT_EQ(backdrop.texture->Height(), 534);

    // A smaller picture that fits nowhere still opens a page that others can share.
    const Region spilt = pages.Add(Image(600, 600));
    EXPECT_NE(spilt.texture, first);
    EXPECT_NE(spilt.texture, backdrop.texture);
    EXPECT_EQ(spilt.texture->Width(), 2048);
    EXPECT_EQ(spilt.texture->Height(), 1024);
    EXPECT_EQ(pages.Add(Image(600, 600)).texture, spilt.texture);
}

using PagesInFramesTest = WorldTest;

TEST_F(PagesInFramesTest, TheFirstFramePacksIntoASmallPageAndTheNextStartsAfreshOnFullOnes) {
    Pages pages;
    pages.Prepare(1.0f);
    const int firstGeneration = pages.Generation();
    const Texture* small = pages.Add(Image(10, 10)).texture;
    EXPECT_EQ(small->Width(), 1024);
    // A second painting of the same frame keeps it.
    pages.Prepare(1.0f);
    EXPECT_EQ(pages.Add(Image(20, 20)).texture, small);
    EXPECT_EQ(pages.Generation(), firstGeneration);

    Step();
    pages.Prepare(1.0f);
    EXPECT_NE(pages.Generation(), firstGeneration) << "what the small page held must be painted again";
    const Texture* full = pages.Add(Image(10, 10)).texture;
    EXPECT_EQ(full->Width(), 2048);

    Step();
    pages.Prepare(1.0f);
    EXPECT_EQ(pages.Add(Image(10, 10)).texture, full);
}

}  // namespace
}  // namespace ff
