#include "engine/ui/paint/TextPainting.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/scene/Services.h"
#include "engine/ui/paint/Pages.h"
#include "engine/ui/paint/Painter.h"

namespace ff {
namespace {

// Puts capitals and Hangul in the middle of their line.
constexpr float kBaselineShare = 0.14f;

struct TextPass {
    Vec2 offset{0.0f, 0.0f};
    float outline = 0.0f;
    Color color;
    bool followsTags = false;
    // The letters over their outline, in one quad each; else the outline's silhouette alone, or the letters alone.
    std::optional<Color> outlineColor;
};

// Scaled text is rasterised at a few sizes only, since its scale is usually on the move.
float RasterScale(float scale) {
    const float halfOctaves = std::round(2.0f * std::log2(std::clamp(scale, 0.5f, 3.0f)));
    return std::exp2(halfOctaves / 2.0f);
}

// From the start of the line, in thirds of a pixel.
int StepsOf(const TextLayout::Character& character, float density) {
    return static_cast<int>(std::lround(character.x * density * GlyphRequest::kPhases));
}

int PhaseOf(const TextLayout::Character& character, float density) {
    return StepsOf(character, density) % GlyphRequest::kPhases;
}

// What each pass of PaintText asks of the fonts, but for the character and its offset.
std::vector<GlyphRequest> PassRequests(const TextStyle& style, float sizePixels, float outlinePixels) {
    const GlyphRequest letters{.weight = style.weight,
                               .sizePixels = sizePixels,
                               .outlinePixels = outlinePixels,
                               .overOutline = outlinePixels > 0.0f};
    std::vector<GlyphRequest> requests{letters};
    if (style.shadow != Vec2(0.0f)) {
        requests.push_back(letters);
        requests.back().overOutline = false;
    }
    return requests;
}

void PaintLine(Painter& painter, const TextLayout& layout, const TextLayout::Line& line, FontWeight weight, Vec2 start,
               const TextPass& pass) {
    Fonts& fonts = Service<Fonts>();
    const float density = painter.GetPages().Density() * RasterScale(painter.Scale());
    const Vec2 startPixel = glm::round(start * density) + glm::round(pass.offset * density);
    GlyphRequest request{.weight = weight, .sizePixels = layout.fontSize * density};
    request.outlinePixels = pass.outline * density;
    request.overOutline = pass.outlineColor.has_value();
    // On whole pixels, the clear margin round each glyph's picture is drawn just as it is, which adds nothing but work.
    const Vec2 margin(painter.IsOnPixels() ? 1.0f : 0.0f);

    for (size_t i = line.begin; i < line.end; ++i) {
        const TextLayout::Character& character = layout.characters[i];
        const int steps = StepsOf(character, density);
        request.character = character.code;
        request.phase = steps % GlyphRequest::kPhases;
        const Glyph& glyph = fonts.Rasterized(painter.GetPages(), request);
        if (!glyph.region.texture) {
            continue;
        }
        const Box2 pixels = Moved(glyph.pixels, startPixel + Vec2(steps / GlyphRequest::kPhases, 0));
        const Vec2 inset = margin / pixels.Size();
        const bool tagged = pass.followsTags && character.rgb;
        const Color color = tagged ? Color::FromHex(*character.rgb, pass.color.a) : pass.color;
        painter.Draw({(pixels.min + margin) / density, (pixels.max - margin) / density},
                     glyph.region.Part({inset, Vec2(1.0f) - inset}), {.color = color, .outline = pass.outlineColor});
    }
}

}  // namespace

void ReadTextStyle(const Attributes& attributes, TextStyle& style) {
    attributes.Read("fontSize", style.size);
    attributes.Read("weight", style.weight, {{"regular", FontWeight::kRegular}, {"bold", FontWeight::kBold}});
    attributes.Read("lineSpacing", style.lineSpacing);
    attributes.Read("tags", style.colorTags);
    attributes.Read("outline", style.outline);
    attributes.Read("outlineColor", style.outlineColor);
    attributes.Read("shadow", style.shadow);
    attributes.Read("shadowColor", style.shadowColor);
}

Box2 LineRect(const TextLayout& layout, size_t line, const TextStyle& style, const Box2& rect, Vec2 align) {
    const float width = line < layout.lines.size() ? layout.lines[line].width : 0.0f;
    const Vec2 size(width, std::max(layout.size.y, layout.fontSize));
    const Vec2 corner = rect.min + (rect.Size() - size) * align;
    const float top = corner.y + size.y - layout.fontSize * style.lineSpacing * static_cast<float>(line);
    return {{corner.x, top - layout.fontSize}, {corner.x + width, top}};
}

void PaintText(Painter& painter, const TextLayout& layout, const TextStyle& style, const Box2& rect, Vec2 align,
               Color color) {
    const auto paint = [&](const TextPass& pass) {
        for (size_t line = 0; line < layout.lines.size(); ++line) {
            const Box2 place = LineRect(layout, line, style, rect, align);
            if (painter.IsVisible(Grown(place, Vec2(layout.fontSize / 2.0f)))) {
                const Vec2 start = place.min + Vec2(0.0f, layout.fontSize * kBaselineShare);
                PaintLine(painter, layout, layout.lines[line], style.weight, start, pass);
            }
        }
    };
    const Color fade = Color().WithAlpha(color.a);
    painter.SnapToPixels({0.0f, 0.0f});
    if (style.shadow != Vec2(0.0f)) {
        paint({style.shadow, style.outline, style.shadowColor * fade});
    }
    // Two quads for each letter, one on the other, cost a software rasteriser twice as much as one.
    if (style.outline > 0.0f) {
        paint(
            {.outline = style.outline, .color = color, .followsTags = true, .outlineColor = style.outlineColor * fade});
    } else {
        paint({.color = color, .followsTags = true});
    }
}

void PrepareGlyphs(Pages& pages, const TextLayout& layout, const TextStyle& style, float scale) {
    Fonts& fonts = Service<Fonts>();
    const float density = pages.Density() * RasterScale(scale);
    const std::vector<GlyphRequest> passes = PassRequests(style, layout.fontSize * density, style.outline * density);
    // A character's passes one after another, which share the shapes that the fonts make for it.
    for (const TextLayout::Character& character : layout.characters) {
        for (GlyphRequest request : passes) {
            request.character = character.code;
            request.phase = PhaseOf(character, density);
            fonts.Rasterized(pages, request);
        }
    }
}

void PrepareCharacters(Pages& pages, const TextStyle& style, float fontSize, float scale,
                       std::u32string_view characters) {
    Fonts& fonts = Service<Fonts>();
    const float density = pages.Density() * RasterScale(scale);
    const std::vector<GlyphRequest> passes = PassRequests(style, fontSize * density, style.outline * density);
    for (const char32_t character : characters) {
        for (GlyphRequest request : passes) {
            request.character = character;
            for (request.phase = 0; request.phase < GlyphRequest::kPhases; ++request.phase) {
                fonts.Rasterized(pages, request);
            }
        }
    }
}

}  // namespace ff
