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

uint64_t SizeSteps(float pixels) {
    return static_cast<uint16_t>(std::lround(pixels * kSizeStepsPerPixel));
}

FT_Pos FixedPoint(float pixels) {
    return std::lround(static_cast<float>(SizeSteps(pixels)) / kSizeStepsPerPixel * kFixedPointsPerPixel);
}

// The typeface's bold is too light beside the chunky panels.
void Thicken(FT_Outline& outline, float sizePixels) {
    constexpr float kExtraStrokePerSize = 0.024f;
    const FT_Pos extra = std::lround(sizePixels * kExtraStrokePerSize * kFixedPointsPerPixel);
    FT_Outline_EmboldenXY(&outline, extra, extra * 2 / 3);
    FT_Outline_Translate(&outline, -extra / 2, -extra / 3);
}

// A glyph's pixels, and where the top left one lies from the pen's place on the baseline, y up.
struct GlyphPicture {
    Image image;
    int left = 0;
    int top = 0;
};

Image WhiteImage(const FT_Bitmap& coverage) {
    // A clear margin lets the edges fade when the glyph is drawn between pixels.
    Image image(static_cast<int>(coverage.width) + 2, static_cast<int>(coverage.rows) + 2);
    for (size_t byte = 0; byte < image.pixels.size(); ++byte) {
        image.pixels[byte] = byte % 4 == 3 ? 0 : 255;
    }
    for (int y = 0; y < image.height - 2; ++y) {
        for (int x = 0; x < image.width - 2; ++x) {
            image.pixels[((y + 1) * image.width + x + 1) * 4 + 3] = coverage.buffer[y * coverage.pitch + x];
        }
    }
    return image;
}

// Premultiplied, it is white where the glyph covers and black where only its outline does. Both were drawn from the
// same pen position; the picture spans them both, with a clear margin as WhiteImage leaves.
GlyphPicture GlyphOverOutline(const FT_BitmapGlyphRec& glyph, const FT_BitmapGlyphRec& outline) {
    const int left = std::min(glyph.left, outline.left);
    const int top = std::max(glyph.top, outline.top);
    const int right = std::max(glyph.left + static_cast<int>(glyph.bitmap.width),
                               outline.left + static_cast<int>(outline.bitmap.width));
    const int bottom =
        std::min(glyph.top - static_cast<int>(glyph.bitmap.rows), outline.top - static_cast<int>(outline.bitmap.rows));
    // Coverage at a pixel of the picture, counted from its top left corner.
    const auto coverage = [&](const FT_BitmapGlyphRec& drawn, int x, int y) {
        const int column = x + left - drawn.left;
        const int row = y + drawn.top - top;
        const bool inside = column >= 0 && row >= 0 && column < static_cast<int>(drawn.bitmap.width) &&
                            row < static_cast<int>(drawn.bitmap.rows);
        return inside ? drawn.bitmap.buffer[row * drawn.bitmap.pitch + column] / 255.0f : 0.0f;
    };
    Image image(right - left + 2, top - bottom + 2);
    std::ranges::fill(image.pixels, uint8_t{0});
    for (int y = 0; y < image.height - 2; ++y) {
        for (int x = 0; x < image.width - 2; ++x) {
            const float fill = coverage(glyph, x, y);
            const float both = fill + coverage(outline, x, y) * (1.0f - fill);
            if (both > 0.0f) {
                // Straight colour, which the texture premultiplies.
                image.Set(x + 1, y + 1, {fill / both, fill / both, fill / both, both});
            }
        }
    }
    return {std::move(image), left - 1, top + 1};
}

}  // namespace

class Fonts::Faces {
public:
    Faces() {
        FT_Init_FreeType(&_library);
        FT_Stroker_New(_library, &_stroker);
    }
    ~Faces() {
        FT_Stroker_Done(_stroker);
        FT_Done_FreeType(_library);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    float Advance(char32_t character, FontWeight weight) {
        const auto [face, index] = Find(character, weight);
        FT_Fixed advance = 0;
        if (!face || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0) {
            return 0.0f;
        }
        return static_cast<float>(advance) / face->units_per_EM;
    }

    Glyph Rasterize(Pages& pages, const GlyphRequest& request) {
        const auto [face, index] = Find(request.character, request.weight);
        FT_Glyph shape = nullptr;
        if (!face || FT_Set_Char_Size(face, 0, FixedPoint(request.sizePixels), 0, 0) != 0 ||
            FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
            FT_Get_Glyph(face->glyph, &shape) != 0) {
            return {};
        }
        if (request.weight == FontWeight::kBold) {
            Thicken(reinterpret_cast<FT_OutlineGlyph>(shape)->outline, request.sizePixels);
        }
        const bool outlined = request.outlinePixels > 0.0f;
        FT_Glyph plain = nullptr;
        if (outlined && request.overOutline && FT_Glyph_Copy(shape, &plain) != 0) {
            plain = nullptr;
        }
        if (outlined) {
            FT_Stroker_Set(_stroker, FixedPoint(request.outlinePixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&shape, _stroker, false, true);
        }
        Glyph glyph;
        FT_Vector offset{static_cast<FT_Pos>(kFixedPointsPerPixel) * request.phase / GlyphRequest::kPhases, 0};
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &offset, true) == 0) {
            const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
            if (drawn.bitmap.width == 0 || drawn.bitmap.rows == 0) {
                // A blank.
            } else if (!plain) {
                glyph = Pack(pages, {WhiteImage(drawn.bitmap), drawn.left - 1, drawn.top + 1});
            } else if (FT_Glyph_To_Bitmap(&plain, FT_RENDER_MODE_NORMAL, &offset, true) == 0) {
                glyph = Pack(pages, GlyphOverOutline(*reinterpret_cast<FT_BitmapGlyph>(plain), drawn));
            }
        }
        if (plain) {
            FT_Done_Glyph(plain);
        }
        FT_Done_Glyph(shape);
        return glyph;
    }

private:
    static Glyph Pack(Pages& pages, GlyphPicture picture) {
        const Vec2 size(picture.image.width, picture.image.height);
        const Vec2 bottomLeft(picture.left, picture.top - picture.image.height);
        return {pages.Add(std::move(picture.image)), {bottomLeft, bottomLeft + size}};
    }

    // A character that no face has is shown as a question mark.
    std::pair<FT_Face, FT_UInt> Find(char32_t character, FontWeight weight) {
        for (const char* file : kFontFiles[static_cast<size_t>(weight)]) {
            FT_Face face = Open(file);
            const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
            if (index != 0 && (IsBlank(character) || HasShape(face, index))) {
                return {face, index};
            }
        }
        return character == U'?' ? std::pair<FT_Face, FT_UInt>() : Find(U'?', weight);
    }

    static bool IsBlank(char32_t character) { return character == U' ' || character == 0xA0 || character == 0x3000; }

    // The rounded face lists rare syllables for which it has only empty glyphs.
    static bool HasShape(FT_Face face, FT_UInt index) {
        return FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0 && face->glyph->outline.n_points > 0;
    }

    FT_Face Open(const char* file) {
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
    std::unordered_map<std::string_view, FT_Face> _open;
};

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {}
Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character, FontWeight weight) {
    const auto [entry, isNew] = _advances.try_emplace(character << 1 | static_cast<uint32_t>(weight));
    if (isNew) {
        entry->second = _faces->Advance(character, weight);
    }
    return entry->second;
}

const Glyph& Fonts::Rasterized(Pages& pages, const GlyphRequest& request) {
    if (std::exchange(_generation, pages.Generation()) != pages.Generation()) {
        _glyphs.clear();
        _recent.fill({});
    }
    const uint64_t key = SizeSteps(request.sizePixels) << 48 | SizeSteps(request.outlinePixels) << 32 |
                         uint64_t{request.overOutline} << 31 | request.character << 3 | request.phase << 1 |
                         static_cast<uint32_t>(request.weight);
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
    Recent& recent = _recent[(key * kSpread) >> 54];
    if (recent.glyph && recent.key == key) {
        return *recent.glyph;
    }
    // The map's entries stay where they are until it is cleared.
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        entry->second = _faces->Rasterize(pages, request);
        ++_rasterizedCount;
    }
    recent = {key, &entry->second};
    return entry->second;
}

}  // namespace ff
