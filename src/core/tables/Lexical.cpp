/*
 * Wraps the shared number parser for each field type and narrows what it accepts, so that a caller
 * has only the optional to test.
 */
#include "core/tables/Lexical.h"

#include "engine/text/Strings.h"

#include <cmath>

namespace ff::Lexical {

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseNumber<int32_t>(text);
}

std::optional<uint8_t> ParseByte(std::string_view text) {
    // Reading at the wider width lets the range test see 256 or -1, which a bare cast would wrap
    // to 0 or 255.
    const std::optional<int32_t> value = ParseInt(text);
    if (!value || *value < 0 || *value > UINT8_MAX) {
        return std::nullopt;
    }
    return static_cast<uint8_t>(*value);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseFlag(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    return std::nullopt;
}

}  // namespace ff::Lexical
