// Runs scripts, one command a line; docs/journeys.md describes them. A failure is thrown as a Failure that begins with
// the file, the line's number and the line.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

namespace ff::drive {

class Player;

void RunScriptFile(Player& player, const std::filesystem::path& file);
// Each line runs as soon as it has been read. `include` looks beside the file that `name` names.
void RunScript(Player& player, std::istream& lines, const std::filesystem::path& name);
// For tests: RunScript(player, "tap Button_Ok\nuntil hidden MessageBoxUI").
void RunScript(Player& player, std::string_view lines);

}  // namespace ff::drive
