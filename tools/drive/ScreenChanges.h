// What a tap changed on the screen, for the walk: the state of every visible object before and after, and the
// names of what came, went or changed between the two.
#pragma once

#include <map>
#include <set>
#include <string>

namespace ff::drive {

// Each visible object by its place in the tree, with its state: texts, sprite, toggle and the like, but not where it
// stands, since tweens move things on their own.
using Snapshot = std::map<std::string, std::string>;

Snapshot TakeSnapshot();
// The keys whose state differs, or that only one of the two has.
std::set<std::string> Differing(const Snapshot& before, const Snapshot& after);
// What came, went and changed, leaving out the keys that change on their own, and how many messages went; empty when
// nothing changed.
std::string Outcome(const Snapshot& before, const Snapshot& after, const std::set<std::string>& restless, size_t sent);

}  // namespace ff::drive
