// The written forms of table values. Each parser takes the whole text, white space around it aside, or gives none.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ff::Lexical {

std::optional<int32_t> ParseInt(std::string_view text);
std::optional<uint8_t> ParseByte(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// "true", "false", "1" or "0".
std::optional<bool> ParseFlag(std::string_view text);

}  // namespace ff::Lexical
