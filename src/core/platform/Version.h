// App versions: decimal numbers separated by dots.
#pragma once

#include <compare>
#include <string_view>

namespace ff {

bool IsVersion(std::string_view text);

// The first differing part decides. A part that is missing, or no number, counts as 0.
std::strong_ordering CompareVersions(std::string_view a, std::string_view b);

}  // namespace ff
