/*
 * Measures characters and rasterises them with FreeType into glyphs on the shared pages.
 * Fonts::Rasterized packs the request into a key and looks in a small table of recent glyphs, then
 * in the full map, and only then has Faces make a picture, which Pack puts on the pages. Faces
 * picks a font file that has the character, builds its thickened and stroked shapes, and draws
 * them to a bitmap at the wanted offset within a pixel. Both glyph caches hold for one generation
 * of the pages, whereas advances and open faces are kept throughout.
 */
#include "engine/ui/paint/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace ff {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/nanum/", "/usr/share/fonts/nanum/",
                                        "/usr/share/fonts/TTF/"};

// For each weight, the faces in order of preference.
constexpr std::array<const char*, 2> kFontFiles[] = {
    {"NanumSquareRoundR.ttf", "NanumGothic.ttf"},
    {"NanumSquareRoundB.ttf", "NanumGothicBold.ttf"},
};

constexpr float kFixedPointsPerPixel = 64.0f;
constexpr float kSizeStepsPerPixel = 4.0f;

// Counts quarter pixels: 18.3 gives 73, which stands for 18.25. The result must fit the 16 bits it
// has in the key of Rasterized, so sizes stay below 16384 pixels.
uint64_t SizeSteps(float pixels) {
    return static_cast<uint16_t>(std::lround(pixels * kSizeStepsPerPixel));
}

FT_Pos FixedPoint(float pixels) {
    return std::lround(static_cast<float>(SizeSteps(pixels)) / kSizeStepsPerPixel * kFixedPointsPerPixel);
}

// The typeface's bold is too light beside the chunky panels.
void Thicken(FT_Outline& outline, float sizePixels) {
    constexpr float kExtraStrokePerSize = 0.024f;
    // Emboldening grows the outline to the right and upwards, so it is moved back by half the
    // growth to stay centred. At 40 pixels the extra is 61 sixty-fourths across and 40 upwards,
    // and the shift is 30 and 20.
    const FT_Pos extra = std::lround(sizePixels * kExtraStrokePerSize * kFixedPointsPerPixel);
    FT_Outline_EmboldenXY(&outline, extra, extra * 2 / 3);
    FT_Outline_Translate(&outline, -extra / 2, -extra / 3);
}

Image WhiteImage(const FT_Bitmap& coverage) {
    // A clear margin lets the edges fade when the glyph is drawn between pixels.
    Image image(static_cast<int>(coverage.width) + 2, static_cast<int>(coverage.rows) + 2);
    // White even where clear; only the alpha carries the glyph's shape.
    for (size_t byte = 0; byte < image.pixels.size(); ++byte) {
        image.pixels[byte] = byte % 4 == 3 ? 0 : 255;
    }
    for (int y = 0; y < image.height - 2; ++y) {
        for (int x = 0; x < image.width - 2; ++x) {
            // Rows of the bitmap are pitch bytes apart, which may be more than its width.
            image.pixels[((y + 1) * image.width + x + 1) * 4 + 3] = coverage.buffer[y * coverage.pitch + x];
        }
    }
    return image;
}

// A bitmap's coverage laid where it falls in a picture of that size whose top left pixel lies at (left, top).
std::vector<uint8_t> Spread(const FT_BitmapGlyphRec& drawn, int left, int top, int width, int height) {
    // Starts all clear. The bitmap must lie wholly within the picture, since the copy below checks
    // no bounds; GlyphOverOutline ensures it by spanning both bitmaps.
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
    const int rows = static_cast<int>(drawn.bitmap.rows);
    const int columns = static_cast<int>(drawn.bitmap.width);
    const int column = drawn.left - left;
    for (int row = 0; row < rows; ++row) {
        const int y = top - drawn.top + row;
        std::memcpy(&coverage[static_cast<size_t>(y) * width + column], drawn.bitmap.buffer + row * drawn.bitmap.pitch,
                    columns);
    }
    return coverage;
}

// Premultiplied, it is white where the glyph covers and black where only its outline does. Both were drawn from the
// same pen position; the picture spans them both, with a clear margin as WhiteImage leaves.
GlyphPicture GlyphOverOutline(const FT_BitmapGlyphRec& glyph, const FT_BitmapGlyphRec& outline) {
    // FreeType measures a bitmap's top upwards from the baseline, so the highest edge is the
    // maximum and the lowest the minimum.
    const int left = std::min(glyph.left, outline.left);
    const int top = std::max(glyph.top, outline.top);
    const int right = std::max(glyph.left + static_cast<int>(glyph.bitmap.width),
                               outline.left + static_cast<int>(outline.bitmap.width));
    const int bottom =
        std::min(glyph.top - static_cast<int>(glyph.bitmap.rows), outline.top - static_cast<int>(outline.bitmap.rows));
    Image image(right - left + 2, top - bottom + 2);
    const std::vector<uint8_t> fills = Spread(glyph, left, top, image.width - 2, image.height - 2);
    const std::vector<uint8_t> outlines = Spread(outline, left, top, image.width - 2, image.height - 2);
    for (int y = 0; y < image.height - 2; ++y) {
        for (int x = 0; x < image.width - 2; ++x) {
            const size_t at = static_cast<size_t>(y) * (image.width - 2) + x;
            const float fill = fills[at] / 255.0f;
            // The glyph is laid over its outline: a fill of 0.2 over an outline of 0.5 covers 0.2
            // + 0.5 * 0.8 = 0.6, and the grey is 0.2 / 0.6, a third.
            const float both = fill + outlines[at] / 255.0f * (1.0f - fill);
            if (both > 0.0f) {
                // Straight colour, which the texture premultiplies.
                image.Set(x + 1, y + 1, {fill / both, fill / both, fill / both, both});
            }
        }
    }
    return {std::move(image), left - 1, top + 1};
}

Glyph Pack(Pages& pages, GlyphPicture picture) {
    // A blank, or a character that could not be drawn, takes no room on the pages.
    if (picture.image.width == 0) {
        return {};
    }
    const Vec2 size(picture.image.width, picture.image.height);
    // With y upwards from the baseline: a picture 30 high whose top is at 21 reaches down to -9.
    const Vec2 bottomLeft(picture.left, picture.top - picture.image.height);
    return {pages.Add(std::move(picture.image)), {bottomLeft, bottomLeft + size}};
}

}  // namespace

class Fonts::Faces {
public:
    Faces() {
        FT_Init_FreeType(&_library);
        FT_Stroker_New(_library, &_stroker);
    }
    ~Faces() {
        // Shapes and stroker go before the library they were made from. Closing the library also
        // closes the faces opened with it.
        DropShapes();
        FT_Stroker_Done(_stroker);
        FT_Done_FreeType(_library);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    float Advance(char32_t character, FontWeight weight) {
        const auto [face, index] = Find(character, weight);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units, so the result is a fraction of the em, whatever the
        // size: 600 units of 1000 give 0.6, which is 12 pixels at size 20.
        if (!face || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0) {
            return 0.0f;
        }
        return static_cast<float>(advance) / face->units_per_EM;
    }

    GlyphPicture Picture(const GlyphRequest& request) {
        const Shapes* shapes = ShapesFor(request);
        if (!shapes) {
            return {};
        }
        const bool outlined = shapes->stroked != nullptr;
        FT_Vector offset{static_cast<FT_Pos>(kFixedPointsPerPixel) * request.phase / GlyphRequest::kPhases, 0};
        // Both start as null, which FT_Done_Glyph ignores, so the release below suits every
        // branch.
        FT_Glyph drawn = nullptr;
        FT_Glyph plain = nullptr;
        GlyphPicture picture;
        if (Draw(outlined ? shapes->stroked : shapes->plain, offset, drawn)) {
            const auto& bitmap = *reinterpret_cast<FT_BitmapGlyph>(drawn);
            if (bitmap.bitmap.width == 0 || bitmap.bitmap.rows == 0) {
                // A blank.
            } else if (!outlined || !request.overOutline) {
                // An outlined request without overOutline gets just the grown silhouette in white.
                // The margin moves the corner one pixel left and up.
                picture = {WhiteImage(bitmap.bitmap), bitmap.left - 1, bitmap.top + 1};
            } else if (Draw(shapes->plain, offset, plain)) {
                picture = GlyphOverOutline(*reinterpret_cast<FT_BitmapGlyph>(plain), bitmap);
            }
        }
        FT_Done_Glyph(plain);
        FT_Done_Glyph(drawn);
        return picture;
    }

private:
    // One character's outline at one size, thickened, and its silhouette grown by the outline. Stroking is the dearest
    // step of rasterising, and the same shapes serve every offset within a pixel and the shadow beside the letters,
    // which are asked for one after another.
    struct Shapes {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        FontWeight weight = FontWeight::kRegular;
        FT_Pos size = 0;
        FT_Pos outline = 0;
        FT_Glyph plain = nullptr;
        FT_Glyph stroked = nullptr;  // None without an outline.
    };

    // Null when the character cannot be drawn. Valid until the next call.
    const Shapes* ShapesFor(const GlyphRequest& request) {
        const auto [face, index] = Find(request.character, request.weight);
        if (!face) {
            return nullptr;
        }
        const FT_Pos size = FixedPoint(request.sizePixels);
        const FT_Pos outline = request.outlinePixels > 0.0f ? FixedPoint(request.outlinePixels) : 0;
        Shapes& last = _lastShapes;
        // Cleared shapes have a null plain glyph and so match nothing.
        if (last.plain && last.face == face && last.index == index && last.weight == request.weight &&
            last.size == size && last.outline == outline) {
            return &last;
        }
        // Dropped before loading, so that a failure below leaves nothing to match by mistake.
        DropShapes();
        FT_Glyph plain = nullptr;
        // With a resolution of 0 FreeType assumes 72 dots per inch, where a point is a pixel.
        if (FT_Set_Char_Size(face, 0, size, 0, 0) != 0 ||
            FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
            FT_Get_Glyph(face->glyph, &plain) != 0) {
            return nullptr;
        }
        if (request.weight == FontWeight::kBold) {
            Thicken(reinterpret_cast<FT_OutlineGlyph>(plain)->outline, request.sizePixels);
        }
        FT_Glyph stroked = nullptr;
        // The copy is taken after thickening, so the outline surrounds the bolder letter. If
        // copying fails, the character is drawn without an outline.
        if (outline > 0 && FT_Glyph_Copy(plain, &stroked) == 0) {
            FT_Stroker_Set(_stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&stroked, _stroker, false, true);
        }
        last = {face, index, request.weight, size, outline, plain, stroked};
        return &last;
    }

    void DropShapes() {
        FT_Done_Glyph(_lastShapes.plain);
        FT_Done_Glyph(_lastShapes.stroked);
        _lastShapes = {};
    }

    // Into a new bitmap, leaving the shape as it was.
    static bool Draw(FT_Glyph shape, FT_Vector offset, FT_Glyph& bitmap) {
        bitmap = shape;
        if (FT_Glyph_To_Bitmap(&bitmap, FT_RENDER_MODE_NORMAL, &offset, false) != 0) {
            // On failure the pointer still names the shared shape, and the caller would release it
            // along with the bitmap.
            bitmap = nullptr;
        }
        return bitmap != nullptr;
    }

    // A character that no face has is shown as a question mark.
    std::pair<FT_Face, FT_UInt> Find(char32_t character, FontWeight weight) {
        for (const char* file : kFontFiles[static_cast<size_t>(weight)]) {
            FT_Face face = Open(file);
            const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
            // Index 0 means that the face lacks the character. Blanks are let through without a
            // shape, or a space would turn into a question mark.
            if (index != 0 && (IsBlank(character) || HasShape(face, index))) {
                return {face, index};
            }
        }
        // The question mark itself has no substitute, which ends the recursion.
        return character == U'?' ? std::pair<FT_Face, FT_UInt>() : Find(U'?', weight);
    }

    static bool IsBlank(char32_t character) { return character == U' ' || character == 0xA0 || character == 0x3000; }

    // The rounded face lists rare syllables for which it has only empty glyphs.
    static bool HasShape(FT_Face face, FT_UInt index) {
        return FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 && face->glyph->outline.n_points > 0;
    }

    FT_Face Open(const char* file) {
        // The entry is made before the search and stays null if that fails, so a missing font is
        // looked for and logged once. The key is a view, so the name must outlive the map, as the
        // literals in kFontFiles do.
        const auto [entry, isNew] = _open.try_emplace(file, nullptr);
        if (!isNew) {
            return entry->second;
        }
        for (const char* folder : kFontFolders) {
            if (FT_New_Face(_library, (std::string(folder) + file).c_str(), 0, &entry->second) == 0) {
                return entry->second;
            }
        }
        Log::Fault("Font {} is not installed (package fonts-nanum)", file);
        return entry->second = nullptr;
    }

    FT_Library _library = nullptr;
    FT_Stroker _stroker = nullptr;
    Shapes _lastShapes;
    std::unordered_map<std::string_view, FT_Face> _open;
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {}
// Defined here, where Faces is complete, as the unique_ptr needs to destroy it.
Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character, FontWeight weight) {
    const auto [entry, isNew] = _advances.try_emplace(character << 1 | static_cast<uint32_t>(weight));
    if (isNew) {
        entry->second = _faces->Advance(character, weight);
    }
    return entry->second;
}

GlyphPicture Fonts::Picture(const GlyphRequest& request) {
    return _faces->Picture(request);
}

const Glyph& Fonts::Rasterized(Pages& pages, const GlyphRequest& request) {
    if (std::exchange(_generation, pages.Generation()) != pages.Generation()) {
        _glyphs.clear();
        // These point into the map just cleared, so the two must be emptied together.
        _recent.fill({});
    }
    // From the top: 16 bits of size, 16 of outline, the overOutline flag at bit 31, the character
    // from bit 3, two bits of phase and one of weight. A phase above 3 or a third weight would run
    // into its neighbour.
    const uint64_t key = SizeSteps(request.sizePixels) << 48 | SizeSteps(request.outlinePixels) << 32 |
                         uint64_t{request.overOutline} << 31 | request.character << 3 | request.phase << 1 |
                         static_cast<uint32_t>(request.weight);
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
    // The multiplication carries differences in the low bits, such as the character's, up to the
    // top ten, which pick one of 1024 slots. Keys that share a slot merely displace each other, as
    // the whole key is compared and the map still has both.
    Recent& recent = _recent[(key * kSpread) >> 54];
    if (recent.glyph && recent.key == key) {
        return *recent.glyph;
    }
    // The map's entries stay where they are until it is cleared.
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        entry->second = Pack(pages, _faces->Picture(request));
        ++_rasterizedCount;
    }
    recent = {key, &entry->second};
    return entry->second;
}

}  // namespace ff
