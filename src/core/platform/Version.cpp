/*
 * Turns versions into lists of numbers and compares those, so that 1.10 comes after 1.9, which
 * comparing text would reverse.
 */
#include "core/platform/Version.h"

#include <algorithm>

#include "engine/text/Strings.h"

namespace ff {
namespace {

std::vector<unsigned> SignificantParts(std::string_view version) {
    std::vector<unsigned> parts;
    for (const std::string_view part : Split(version, '.')) {
        parts.push_back(ParseNumber<unsigned>(part).value_or(0));
    }
    // Without this the longer list would be greater: 1.2.0 becomes {1, 2} and so equals 1.2.
    while (!parts.empty() && parts.back() == 0) {
        parts.pop_back();
    }
    return parts;
}

}  // namespace

bool IsVersion(std::string_view text) {
    return std::ranges::all_of(Split(text, '.'), [](auto part) { return ParseNumber<unsigned>(part).has_value(); });
}

std::strong_ordering CompareVersions(std::string_view a, std::string_view b) {
    return SignificantParts(a) <=> SignificantParts(b);
}

}  // namespace ff
