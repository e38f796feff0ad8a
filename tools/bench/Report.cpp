/*
 * Keeps one entry per figure, a value with the text it came from, and writes them all as a table
 * judged against the goals or as JSON with the values alone. The Figure is the key to both the
 * entries and the goals, which supply the printed name, the limit and its direction. The map sorts
 * by Figure, so the output follows the enum whatever order the measurements ran in.
 */
#include "tools/bench/Report.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace ff::bench {
namespace {

struct Goal {
    const char* name;
    double limit;
    bool isLowerLimit = false;
};

// In the order of Figure.
constexpr Goal kGoals[] = {
    {"frame_ratio", 1.5},    {"hitch_ratio", 1.5},
    {"logic_share", 0.1},    {"startup_ratio", 2.0},
    {"tables_ratio", 3.0},   {"list_ratio", 1.2},
    {"ranking_ratio", 1.2},  {"open_ratio", 3.0},
    {"tutorial_share", 1.2}, {"battle_speedup", 100.0, true},
    {"memory_ratio", 2.0},   {"growth_percent", 2.0},
    {"idle_cpu", 1.5},
};

// Position alone ties a goal to its figure, so a new Figure needs its goal at the same place in
// the table.
const Goal& GoalOf(Figure figure) {
    return kGoals[static_cast<size_t>(figure)];
}

}  // namespace

void Report::Add(Figure figure, double value, std::string basis) {
    _entries[figure] = {value, std::move(basis)};
}

void Report::AddWorst(Figure figure, double value, std::string basis) {
    const auto found = _entries.find(figure);
    const bool isLowerLimit = GoalOf(figure).isLowerLimit;
    // With a limit of at most 2.0, a stored 1.6 gives way to 1.8 but stays against 1.4 or another
    // 1.6, and keeps its own basis.
    if (found == _entries.end() || (isLowerLimit ? value < found->second.value : value > found->second.value)) {
        Add(figure, value, std::move(basis));
    }
}

std::string Report::Table() const {
    std::string table = fmt::format("{:<15} {:>9}  {:<13} {:<6}  {}\n", "Name", "Figure", "Goal", "", "From");
    for (const auto& [figure, entry] : _entries) {
        const Goal& goal = GoalOf(figure);
        // A value exactly at the limit meets the goal in either direction.
        const bool isMet = goal.isLowerLimit ? entry.value >= goal.limit : entry.value <= goal.limit;
        const std::string limit = fmt::format("at {} {}", goal.isLowerLimit ? "least" : "most", goal.limit);
        table += fmt::format("{:<15} {:>9.3f}  {:<13} {:<6}  {}\n", goal.name, entry.value, limit,
                             isMet ? "met" : "MISSED", entry.basis);
    }
    return table;
}

std::string Report::Json() const {
    // The ordered kind keeps the order of insertion, where plain json would sort the names.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [figure, entry] : _entries) {
        object[GoalOf(figure).name] = entry.value;
    }
    return object.dump(2) + "\n";
}

}  // namespace ff::bench
