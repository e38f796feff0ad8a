// Breaks text into lines and places its characters, in units, whatever the density.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/paint/Fonts.h"

namespace ff {

struct TextStyle {
    float size = 22.0f;
    FontWeight weight = FontWeight::kBold;
    float lineSpacing = 1.3f;  // From baseline to baseline, in font sizes.
    bool colorTags = true;
    float outline = 0.0f;
    Color outlineColor = Color::FromHex(0x000000);
    Vec2 shadow{0.0f, 0.0f};
    Color shadowColor = Color::FromHex(0x000000, 0.5f);
};

struct TextLayout {
    struct Character {
        char32_t code = 0;
        std::optional<uint32_t> rgb;
        float x = 0.0f;  // From the start of its line.
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.0f;
    };

    std::vector<Character> characters;
    std::vector<Line> lines;
    float fontSize = 0.0f;
    Vec2 size{0.0f, 0.0f};
    bool splitsWord = false;
};

// Wraps at blanks, or inside a word that is wider than a line. A width of 0 never wraps.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, float width);

// Lowers the font size until the text fits the box.
TextLayout FitText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box, bool wrap);

}  // namespace ff
