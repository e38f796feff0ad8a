/*
 * Runs a script against a Player, one command per line. RunLines takes a line apart and either
 * runs the command that TakeCommand finds or hands an included file to RunFile, which comes back
 * to RunLines one level deeper. The first line that fails ends the whole script.
 */
#include "tools/drive/Script.h"

#include <fstream>
#include <sstream>

#include "tools/drive/Commands.h"

namespace ff::drive {
namespace {

// The script itself is depth 0, so 16 includes may nest inside it.
constexpr int kDeepestInclude = 16;

// Prefers a name of two words to one of the first alone.
const Command& TakeCommand(Words& words) {
    // For "stages mine", the first word is "stages", and the entry "stages mine" matches once
    // TakeIf has taken "mine". If no second word fits, the first is looked up alone.
    const std::string first = words.Take();
    for (const auto& [name, command] : AllCommands()) {
        if (name.starts_with(first + " ") && words.TakeIf(name.substr(first.size() + 1))) {
            return command;
        }
    }
    const auto entry = AllCommands().find(first);
    if (entry == AllCommands().end()) {
        throw Failure("there is no such command (fivefold-drive --help lists them)");
    }
    return entry->second;
}

void RunLines(Player& player, std::istream& lines, const std::filesystem::path& name, int depth);

void RunFile(Player& player, const std::filesystem::path& file, int depth) {
    std::ifstream lines(file);
    // On some systems a directory opens as a stream without an error and would pass for an empty
    // script.
    if (!lines || std::filesystem::is_directory(file)) {
        throw Failure("cannot read {}", file.string());
    }
    if (depth > kDeepestInclude) {
        throw Failure("the includes go round in a circle");
    }
    RunLines(player, lines, file, depth);
}

void RunLines(Player& player, std::istream& lines, const std::filesystem::path& name, int depth) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            Words words(line);
            if (words.TakeIf("include")) {
                // Relative to the including file, not to the working folder.
                RunFile(player, name.parent_path() / words.Take(), depth + 1);
            } else if (!words.IsEmpty()) {
                TakeCommand(words).run(player, words);
            }
            // Checked after the command has taken its arguments, so it has already run when a
            // surplus word fails the line.
            words.ExpectEnd();
        } catch (const std::exception& error) {
            // Each level of include puts its own place in front, so the message leads from the
            // outermost script to the failing line.
            throw Failure("{}:{}: {}\n{}", name.string(), number, Trim(line), error.what());
        }
    }
}

}  // namespace

void RunScriptFile(Player& player, const std::filesystem::path& file) {
    RunFile(player, file, 0);
}

void RunScript(Player& player, std::istream& lines, const std::filesystem::path& name) {
    RunLines(player, lines, name, 0);
}

void RunScript(Player& player, std::string_view lines) {
    std::istringstream stream{std::string(lines)};
    RunLines(player, stream, "script", 0);
}

}  // namespace ff::drive
