// The checks that a nickname passes before it is sent.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ff {

struct TableInfo;

struct NicknameProblem {
    std::string_view systemKey;
    // The filtered word that the name holds, if that is the problem.
    std::string word;

    bool operator==(const NicknameProblem&) const = default;
};

std::optional<NicknameProblem> FindNicknameProblem(std::string_view name, std::span<const TableInfo> filteredWords);

// Checks against the game's word filter, and shows the player the first problem.
bool CheckNickname(std::string_view name);

}  // namespace ff
