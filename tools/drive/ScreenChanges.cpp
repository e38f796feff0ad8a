/*
 * Turns the screen's description into a map from each object's path to its state, and two such
 * maps into a short account of what an action did. TakeSnapshot rebuilds the paths from the
 * indentation of the lines. Differing compares two snapshots, and Outcome sorts the keys it finds
 * into those that came, went or changed. Nothing is kept between calls, so the caller holds the
 * snapshots and finds out which keys are restless.
 */
#include "tools/drive/ScreenChanges.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

#include "engine/text/Strings.h"
#include "tools/drive/Sight.h"

namespace ff::drive {

Snapshot TakeSnapshot() {
    Snapshot snapshot;
    std::vector<std::string> outers;
    const std::string description = DescribeScreen();
    for (const std::string_view line : Split(description, '\n')) {
        // Two spaces make one level. A line more than one level below the line before it has no
        // known parent and is skipped.
        const size_t depth = line.find_first_not_of(' ') / 2;
        if (line.empty() || depth > outers.size()) {
            continue;
        }
        std::string_view rest = Trim(line);
        const size_t nameEnd = rest.find(' ');
        // Cuts the path back to the parent: after Root/Panel/Button, a line Footer at depth 1
        // leaves Root and makes Root/Footer.
        outers.resize(depth);
        outers.emplace_back(rest.substr(0, nameEnd));
        rest = nameEnd == std::string_view::npos ? "" : rest.substr(nameEnd);
        // Drops the bracketed part right after the name, so that it never counts as a change.
        if (rest.starts_with(" (")) {
            const size_t close = rest.find(')');
            rest = close == std::string_view::npos ? "" : rest.substr(close + 1);
        }
        std::string key = fmt::format("{}", fmt::join(outers, "/"));
        // Siblings may share a name: a second List/Item becomes List/Item#1. The number is not
        // passed down to outers, so a label in that second item is List/Item/Label#1.
        for (int copy = 1; snapshot.contains(key); ++copy) {
            key = fmt::format("{}#{}", fmt::join(outers, "/"), copy);
        }
        snapshot.emplace(std::move(key), rest);
    }
    return snapshot;
}

std::set<std::string> Differing(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> keys;
    for (const auto& [key, state] : before) {
        if (const auto found = after.find(key); found == after.end() || found->second != state) {
            keys.insert(key);
        }
    }
    // The first pass has already compared the keys that both have, so only new ones are left to
    // find.
    for (const auto& [key, state] : after) {
        if (!before.contains(key)) {
            keys.insert(key);
        }
    }
    return keys;
}

namespace {

// How many of the names that came, went or changed an outcome lists.
constexpr size_t kNamesTold = 3;

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, which returns the whole key.
std::string LastStep(const std::string& key) {
    return key.substr(key.rfind('/') + 1);
}

// The outermost of the keys, by their last names.
std::string Outermost(const std::vector<std::string>& keys) {
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        // The slash keeps Panel2 from passing as a part of Panel. If Panel and Panel/Title both
        // came, only Panel is named.
        const bool inner = std::ranges::any_of(
            keys, [&](const std::string& other) { return other != key && key.starts_with(other + "/"); });
        if (!inner && names.size() < kNamesTold) {
            names.push_back(LastStep(key));
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

// Gives, for example, "sent 1; shows Shop; hides Lobby". Messages count even if the screen stayed
// the same.
std::string Outcome(const Snapshot& before, const Snapshot& after, const std::set<std::string>& restless, size_t sent) {
    std::vector<std::string> came, went, changed;
    for (const std::string& key : Differing(before, after)) {
        if (restless.contains(key)) {
            continue;
        }
        (!before.contains(key) ? came : !after.contains(key) ? went : changed).push_back(key);
    }
    std::vector<std::string> parts;
    if (sent > 0) {
        parts.push_back(fmt::format("sent {}", sent));
    }
    if (!came.empty()) {
        parts.push_back("shows " + Outermost(came));
    }
    if (!went.empty()) {
        parts.push_back("hides " + Outermost(went));
    }
    if (!changed.empty()) {
        parts.push_back("changes " + Outermost(changed));
    }
    return fmt::format("{}", fmt::join(parts, "; "));
}

}  // namespace ff::drive
