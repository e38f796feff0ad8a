#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace ff {
namespace {

// 1,001 bytes: whole blocks of four words, then three words, then five bytes.
std::vector<uint8_t> Vertices() {
    std::vector<uint8_t> bytes(1001);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return bytes;
}

uint64_t HashOf(const std::vector<uint8_t>& bytes) {
    DrawList list;
    list.Draw([] {});
    list.MixDrawn(std::span(bytes));
    return list.Hash();
}

TEST(DrawListTest, TheSameVerticesHashAlikeAndAnyChangedByteShows) {
    const std::vector<uint8_t> vertices = Vertices();
    const uint64_t original = HashOf(vertices);
    EXPECT_EQ(HashOf(Vertices()), original);

    // The first byte, a byte in each word of a block, the last whole block, the words after it and the last byte.
    for (const size_t changed : {0, 8, 16, 24, 31, 500, 960, 975, 990, 1000}) {
        std::vector<uint8_t> edited = vertices;
        edited[changed] ^= 1;
        EXPECT_NE(HashOf(edited), original) << "byte " << changed;
    }
}

TEST(DrawListTest, VerticesInAnotherOrderOrCutShortHashApart) {
    const std::vector<uint8_t> vertices = Vertices();
    const uint64_t original = HashOf(vertices);

    struct Swap {
        size_t from;
        size_t to;
        size_t length;
    };
    // Two words of one block, the same word of two blocks, and two whole blocks.
    for (const Swap& swap : {Swap{0, 8, 8}, Swap{0, 32, 8}, Swap{0, 32, 32}}) {
        std::vector<uint8_t> swapped = vertices;
        std::swap_ranges(swapped.begin() + swap.from, swapped.begin() + swap.from + swap.length,
                         swapped.begin() + swap.to);
        EXPECT_NE(HashOf(swapped), original) << "bytes " << swap.from << " and " << swap.to;
    }

    EXPECT_NE(HashOf(std::vector<uint8_t>(vertices.begin(), vertices.end() - 1)), original);
    EXPECT_NE(HashOf(std::vector<uint8_t>(1001, 0)), HashOf(std::vector<uint8_t>(1009, 0)));
}

}  // namespace
}  // namespace ff
