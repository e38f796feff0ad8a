// The game's typeface: measures of characters, which need no GL context, and their pixels at any size.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/ui/paint/Pages.h"

namespace ff {

enum class FontWeight : uint8_t { kRegular, kBold };

struct GlyphRequest {
    // Glyphs are rasterised at this many offsets within a pixel, which keeps small text evenly spaced.
    static constexpr int kPhases = 3;

    char32_t character = 0;
    FontWeight weight = FontWeight::kBold;
    float sizePixels = 0.0f;
    float outlinePixels = 0.0f;  // Above 0 gives the glyph's silhouette grown by that much.
    // With an outline, the glyph over it in one picture, as QuadStyle::outline reads it.
    bool overOutline = false;
    int phase = 0;
};

struct Glyph {
    Region region;  // No texture for a blank.
    Box2 pixels;    // Around the pen's place on the baseline.
};

// A glyph's pixels, white with straight alpha (white over black for a glyph over its outline), and where the top left
// one lies from the pen's place on the baseline, y up. A blank has no pixels.
struct GlyphPicture {
    Image image;
    int left = 0;
    int top = 0;
};

class Fonts {
public:
    Fonts();
    ~Fonts();

    // How far the pen moves, as a fraction of the font size.
    float Advance(char32_t character, FontWeight weight);
    // Made once and packed into the pages; valid for as long as their generation lasts.
    const Glyph& Rasterized(Pages& pages, const GlyphRequest& request);
    // The picture that Rasterized packs, made afresh and kept nowhere, so that its pixels can be read without a page.
    GlyphPicture Picture(const GlyphRequest& request);
    // How many glyphs have been rasterised since the start, which shows when a frame had to make one.
    int64_t RasterizedCount() const { return _rasterizedCount; }

private:
    class Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<uint32_t, float> _advances;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    // Every label asks again every frame, so the glyphs asked for lately are found here first, by a slice of the key.
    struct Recent {
        uint64_t key = 0;
        const Glyph* glyph = nullptr;
    };
    std::array<Recent, 1024> _recent{};
    int _generation = 0;
    int64_t _rasterizedCount = 0;
};

}  // namespace ff
