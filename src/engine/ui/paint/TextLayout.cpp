/*
 * Decodes text into characters, then walks them line by line, giving each an x from the summed
 * advances. Advances are fractions of the font size, so a new size means breaking the lines again
 * but not decoding again. Fitting relies on this: it lowers the size and breaks again until the
 * text fits.
 */
#include "engine/ui/paint/TextLayout.h"

#include <algorithm>

#include "engine/text/ColorTags.h"
#include "engine/text/Unicode.h"

namespace ff {
namespace {

constexpr float kSmallestFontSize = 6.0f;
// Words are split only when that lets the font be this much larger.
constexpr float kGainWorthSplitting = 1.4f;
constexpr float kTolerance = 0.01f;

std::vector<TextLayout::Character> Decode(std::string_view text, bool colorTags) {
    std::vector<TextLayout::Character> characters;
    characters.reserve(text.size());
    for (ColorRun run : colorTags ? ParseColorTags(text) : std::vector<ColorRun>{{text, std::nullopt}}) {
        while (!run.text.empty()) {
            const char32_t code = PopCodePoint(run.text);
            // Control characters are dropped, carriage returns among them, so a CR LF pair makes
            // one line break.
            if (code >= U' ' || code == U'\n' || code == U'\t') {
                characters.push_back({code == U'\t' ? U' ' : code, run.rgb});
            }
        }
    }
    return characters;
}

// Adds the line that starts at `begin`, and returns where the next one starts.
size_t AddLine(Fonts& fonts, TextLayout& layout, FontWeight weight, size_t begin, float width) {
    std::optional<TextLayout::Line> upToBlank;
    float x = 0.0f;
    size_t index = begin;
    for (; index < layout.characters.size() && layout.characters[index].code != U'\n'; ++index) {
        TextLayout::Character& character = layout.characters[index];
        const float advance = fonts.Advance(character.code, weight) * layout.fontSize;
        // A line takes at least one character even if that is too wide, so each call moves
        // forward.
        const bool overflows = width > 0.0f && x + advance > width + kTolerance && index > begin;
        if (character.code == U' ') {
            // Noted before the overflow is handled, so a blank that itself overflows can end the
            // line. The blank belongs to neither line.
            upToBlank = {begin, index, x};
        }
        if (overflows && upToBlank) {
            layout.lines.push_back(*upToBlank);
            return upToBlank->end + 1;
        }
        if (overflows) {
            layout.splitsWord = true;
            layout.lines.push_back({begin, index, x});
            return index;
        }
        character.x = x;
        x += advance;
    }
    layout.lines.push_back({begin, index, x});
    // Skips the newline. At the end of the text this gives one past the size, which stops
    // BreakLines; after a trailing newline it gives the size itself, which adds an empty last
    // line.
    return index + 1;
}

void BreakLines(Fonts& fonts, TextLayout& layout, const TextStyle& style, float width) {
    layout.lines.clear();
    layout.splitsWord = false;
    if (layout.characters.empty()) {
        return;
    }
    for (size_t begin = 0; begin <= layout.characters.size();) {
        begin = AddLine(fonts, layout, style.weight, begin, width);
    }
    layout.size.x = std::ranges::max(layout.lines, {}, &TextLayout::Line::width).width;
    // Three lines at size 20 and spacing 1.3 are 20 * (1 + 2.6) = 72 high.
    layout.size.y = layout.fontSize * (1.0f + style.lineSpacing * static_cast<float>(layout.lines.size() - 1));
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, float width) {
    TextLayout layout;
    layout.characters = Decode(text, style.colorTags);
    layout.fontSize = style.size;
    BreakLines(fonts, layout, style, width);
    return layout;
}

// Text that still does not fit once the size is down to the smallest is returned as it is,
// overflowing.
TextLayout FitText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box, bool wrap) {
    const float width = wrap ? box.x : 0.0f;
    TextLayout layout = LayOutText(fonts, text, style, width);
    const auto shrinkUntil = [&](const auto& good) {
        while (!good() && layout.fontSize > kSmallestFontSize) {
            layout.fontSize -= 1.0f;
            BreakLines(fonts, layout, style, width);
        }
    };
    const auto fits = [&] { return layout.size.x <= box.x + kTolerance && layout.size.y <= box.y + kTolerance; };
    shrinkUntil(fits);
    if (!layout.splitsWord) {
        return layout;
    }
    // Kept because shrinking on changes the layout in place.
    const TextLayout split = layout;
    shrinkUntil([&] { return fits() && !layout.splitsWord; });
    // With a split at 22, whole words at 16 win (16 * 1.4 = 22.4), but at 15 the split does (21).
    return layout.splitsWord || split.fontSize > layout.fontSize * kGainWorthSplitting ? split : layout;
}

}  // namespace ff
