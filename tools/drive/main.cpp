/*
 * Reads the command line into PlayerOptions, then runs one script on one Player and reports the
 * outcome as the exit code. Settings become script lines that run first, on the same player. Play
 * handles a Failure while the game still exists, so it can add what is on the screen. Other
 * standard exceptions, and errors before the player is built, end in main's own handler.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/Commands.h"
#include "tools/drive/Script.h"

namespace {

using namespace ff;
using namespace ff::drive;

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kLargestSide = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    // A side that is not a number becomes 0 and so falls below the minimum of 16, which lets one
    // test cover both cases. For "1280" front and back are the same piece, and only the count of
    // sides rejects it.
    const glm::ivec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > kLargestSide) {
        throw Failure("--size wants something like 1280x720, not \"{}\"", text);
    }
    return size;
}

std::string CommandList() {
    std::string list = "Commands (see docs/journeys.md):\n  include FILE\n";
    for (const auto& [name, command] : AllCommands()) {
        list += fmt::format("  {} {}\n", name, command.usage);
    }
    return list;
}

// "KEY=VALUE" as the script's own `setting KEY VALUE`, so that one script can run under several settings, such as
// each language.
std::string SettingLine(const std::string& assignment) {
    const size_t equals = assignment.find('=');
    // Blanks and quotes are refused because they would change how the built line splits into
    // words. Only the first = divides, so A=b=c becomes "setting A b=c".
    if (equals == std::string::npos || equals == 0 || assignment.find_first_of(" \t\"") != std::string::npos) {
        throw Failure("--setting wants something like VORQ_Lang=23, not \"{}\"", assignment);
    }
    return fmt::format("setting {} {}", assignment.substr(0, equals), assignment.substr(equals + 1));
}

bool Play(const PlayerOptions& options, const std::vector<std::string>& settings, const std::string& script) {
    // Built outside the try so that it is still alive in the handler, where DescribeScreen is
    // called. What its constructor throws goes to main instead.
    Player player(options);
    try {
        for (const std::string& assignment : settings) {
            RunScript(player, SettingLine(assignment));
        }
        if (script == "-") {
            RunScript(player, std::cin, script);
        } else {
            RunScriptFile(player, script);
        }
        // Inside the try, so a Failure at the end is reported like one from a script line.
        player.Finish();
        return true;
    } catch (const Failure& failure) {
        // Pushes out buffered output first, so that it comes before the failure when both streams
        // go to one place.
        std::fflush(stdout);
        fmt::print(stderr, "FAILED {}\n\nOn the screen:\n{}", failure.what(), DescribeScreen());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    PlayerOptions options;
    // The default lies beside the executable's folder: build/bin gives build/shots. CLI11 writes
    // options into these variables by reference, so whatever is set before parsing holds unless
    // the option is given.
    options.shotsFolder = ExecutableFolder().parent_path() / "shots";
    std::string script;
    std::vector<std::string> settings;
    std::string size = "1280x720";
    bool verbose = false;

    CLI::App commandLine("Plays Fivefold from a script, with no display.");
    commandLine.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    commandLine.add_option("--seed", options.seed, "Of the game's, the server's and the monkey's dice")->type_name("N");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep the data here, not in a fresh temporary folder")
        ->type_name("DIR");
    commandLine.add_option("--shots", options.shotsFolder, "Where pictures go (build/shots)")->type_name("DIR");
    commandLine.add_option("--size", size, "Of pictures (1280x720)")->type_name("WxH");
    commandLine.add_option("--trace-wire", options.wireTraceFile, "Write a line for each message")->type_name("FILE");
    commandLine
        .add_option("--config", options.configFile,
                    "Play against these servers instead, in real time. They cannot be arranged, so `server` commands "
                    "and `login new|veteran` are refused: log in with plain `login`")
        ->type_name("FILE");
    commandLine.add_option("--setting", settings, "Set before the script runs, as its `setting` command would")
        ->type_name("KEY=VALUE");
    commandLine.add_option("--scene", options.scene, "Start in this scene (LoginScene), or in none")->type_name("NAME");
    commandLine.add_flag("--keep-going", options.keepGoing, "Fail on faults only at the end");
    commandLine.add_flag("--verbose", verbose, "Print the developers' log");
    commandLine.footer(CommandList());
    // On a parse error or --help this macro returns from main with CLI11's own exit code, so
    // nothing below runs.
    CLI11_PARSE(commandLine, argc, argv);
    // Needs the parsed flag, and comes before Play so that it also governs what is logged while
    // the player starts.
    Log::SetPrintedLevel(verbose ? Log::Level::kDebug : Log::Level::kError);

    try {
        // Checked here rather than during parsing, so a bad size is reported by the handler below
        // before any player is built.
        options.size = ParseSize(size);
        if (options.scene == "none") {
            options.scene.clear();
        }
        return Play(options, settings, script) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fivefold-drive: {}\n", error.what());
        return 1;
    }
}
