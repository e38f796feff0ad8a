/*
 * Cuts tagged text into coloured runs in one pass, keeping the open colours on a stack.
 * "a[ff0000]b[-]c" gives "a" without colour, "b" in 0xFF0000 and "c" without colour.
 */
#include "engine/text/ColorTags.h"

#include <charconv>

namespace ff {
namespace {

constexpr std::string_view kClosingTag = "[-]";
constexpr size_t kOpeningTagSize = 8;

std::optional<uint32_t> ReadOpeningTag(std::string_view text) {
    if (text.size() < kOpeningTagSize || text.front() != '[' || text[kOpeningTagSize - 1] != ']') {
        return std::nullopt;
    }
    const char* digitsEnd = &text[kOpeningTagSize - 1];
    uint32_t rgb = 0;
    // All six characters must be used up as hex digits, so "[12 456]" stays ordinary text.
    if (std::from_chars(&text[1], digitsEnd, rgb, 16).ptr != digitsEnd) {
        return std::nullopt;
    }
    return rgb;
}

}  // namespace

std::vector<ColorRun> ParseColorTags(std::string_view tagged) {
    std::vector<ColorRun> runs;
    std::vector<std::optional<uint32_t>> colors = {std::nullopt};
    // Stores the text before a tag under the innermost colour, then drops both from the front.
    // Positions start over afterwards, hence the resets to 0.
    const auto endRun = [&](size_t runSize, size_t tagSize) {
        if (runSize > 0) {
            runs.push_back({tagged.substr(0, runSize), colors.back()});
        }
        tagged.remove_prefix(runSize + tagSize);
    };

    for (size_t at = 0; (at = tagged.find('[', at)) != tagged.npos;) {
        if (const std::optional<uint32_t> rgb = ReadOpeningTag(tagged.substr(at))) {
            endRun(at, kOpeningTagSize);
            colors.push_back(rgb);
            at = 0;
        } else if (tagged.substr(at).starts_with(kClosingTag)) {
            endRun(at, kClosingTag.size());
            // The bottom entry stays, so there is always a colour to read.
            if (colors.size() > 1) {
                colors.pop_back();
            }
            at = 0;
        } else {
            ++at;
        }
    }
    endRun(tagged.size(), 0);
    return runs;
}

std::string StripColorTags(std::string_view tagged) {
    std::string plain;
    for (const ColorRun& run : ParseColorTags(tagged)) {
        plain += run.text;
    }
    return plain;
}

}  // namespace ff
