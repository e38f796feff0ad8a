// A text column of a table row. A loaded table keeps the characters of all its rows' texts in one block that lives as
// long as any of its rows, so a text costs no allocation of its own. A row made by hand views a literal, or a string
// that outlives it; a copy of a loaded row views the same block, so hold one of the table's rows while it is used.
#pragma once

#include <string>
#include <string_view>

namespace ff {

class TableText : public std::string_view {
public:
    constexpr TableText() = default;
    constexpr TableText(const char* text) : std::string_view(text) {}
    constexpr TableText(std::string_view text) : std::string_view(text) {}
    // A string is too often a temporary, or one that dies before the row: say string_view to mean it.
    TableText(const std::string&) = delete;

    std::string String() const { return std::string(*this); }
};

}  // namespace ff
