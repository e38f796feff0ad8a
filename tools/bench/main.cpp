/*
 * Runs a table of measurements in a fixed order, handing each the same effort and one shared
 * report, and prints the report at the end. A whole run also stores it as JSON in bench.json,
 * while --only runs a single entry and leaves the file alone. An exception from a measurement ends
 * the run with exit code 1, before the table is printed.
 */
#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tools/bench/Measures.h"

namespace {

using namespace ff;
using namespace ff::bench;

constexpr Effort kFull{.drawnBattleSeconds = 600.0f,
                       .undrawnBattles = 5,
                       .repeatedBattles = 100,
                       .starts = 15,
                       .tableLoads = 2000,
                       .listRounds = 8,
                       .pageRounds = 100,
                       .idleRounds = 5,
                       .idleSeconds = 4.0};
// Lowers every value of kFull, such as the drawn battle from 600 seconds to 25, while the same
// measurements run.
constexpr Effort kQuick{.drawnBattleSeconds = 25.0f,
                        .undrawnBattles = 1,
                        .repeatedBattles = 20,
                        .starts = 5,
                        .tableLoads = 300,
                        .listRounds = 2,
                        .pageRounds = 20,
                        .idleRounds = 2,
                        .idleSeconds = 2.0};

// The drawn battle and then the pages come first, since they read the process's peak memory.
constexpr std::pair<const char*, void (*)(const Effort&, Report&)> kMeasures[] = {
    {"battle", &MeasureDrawnBattle},     {"pages", &MeasurePages},   {"startup", &MeasureStartUp},
    {"tables", &MeasureTables},          {"list", &MeasureLists},    {"ranking", &MeasureRanking},
    {"speedup", &MeasureUndrawnBattles}, {"growth", &MeasureGrowth}, {"open", &MeasureOpening},
    {"tutorial", &MeasureTutorial},      {"idle", &MeasureIdle},
};

}  // namespace

int main(int argc, char** argv) {
    bool quick = false;
    std::string only;

    CLI::App commandLine("Measures Fivefold's speed and memory, with no display.");
    commandLine.add_flag("--quick", quick, "Fewer samples: done in 40 seconds");
    // For a list of pairs the check compares with the first of each, so a new row in kMeasures
    // becomes a valid name with no change here.
    commandLine.add_option("--only", only, "Take one measurement, as for a profiler, and write no file")
        ->check(CLI::IsMember(std::vector(std::begin(kMeasures), std::end(kMeasures))));
    // Returns from main on a bad argument or a request for help, so neither touches an existing
    // bench.json.
    CLI11_PARSE(commandLine, argc, argv);
    Log::SetPrintedLevel(Log::Level::kFault);
    // For the programs that this one starts, too.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    // Set before the first measurement, and with true to override what the caller's environment
    // says.
    setenv("SDL_AUDIODRIVER", "dummy", true);

    // A run that fails must not leave older figures looking like its own.
    const std::filesystem::path file = ExecutableFolder().parent_path() / "bench.json";
    Report report;
    try {
        if (only.empty()) {
            std::filesystem::remove(file);
        }
        for (const auto& [name, measure] : kMeasures) {
            if (only.empty() || only == name) {
                fmt::print(stderr, "Measuring: {}\n", name);
                measure(quick ? kQuick : kFull, report);
            }
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "fivefold-bench: {}\n", error.what());
        return 1;
    }
    fmt::print("\n{}", report.Table());
    // The order of the test keeps --only from writing the file. A whole run succeeds only if its
    // file is written.
    return !only.empty() || ReplaceFile(file, report.Json()) ? 0 : 1;
}
