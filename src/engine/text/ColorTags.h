// Inline colours: "[rrggbb]" opens one and "[-]" returns to the one before. Any other bracket is ordinary text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

struct ColorRun {
    std::string_view text;        // Points into the tagged text; never empty.
    std::optional<uint32_t> rgb;  // 0xRRGGBB, or none outside every tag.

    bool operator==(const ColorRun&) const = default;
};

// An unclosed tag runs to the end, and a "[-]" with nothing open is dropped.
std::vector<ColorRun> ParseColorTags(std::string_view tagged);
std::string StripColorTags(std::string_view tagged);

}  // namespace ff
