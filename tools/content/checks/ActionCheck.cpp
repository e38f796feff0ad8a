/*
 * Walks the chain of clips from the first one and counts hits until an event ends the action or no
 * clip follows, then compares the total with the skill's Count. Action keeps the tally from clip
 * to clip, while ActionFault finds the clips and returns the first fault it meets.
 */
#include "tools/content/checks/ActionCheck.h"

#include <fmt/format.h>

#include <set>

namespace ff::builder {

namespace {

struct Action {
    int blows = 0;
    int missiles = 0;
    bool ended = false;

    // Returns the short name of the clip that follows, if any.
    std::string Play(const Clip& clip) {
        std::string onArrival;
        bool moves = false;
        // Events are taken in their listed order, and one that ends the action or switches clips
        // cuts off the rest: hits listed after it are not counted.
        for (const auto& [time, name, argument] : clip.events) {
            const std::string* text = std::get_if<std::string>(&argument);
            if (name == "ReturnPosition" || name == "EndAnimationEvent") {
                ended = true;
                return "";
            }
            if (name == "Evetn_PlayAnimation" && text) {
                return *text;
            }
            if (name == "NextAnimation" && text) {
                // Only remembered here. It is followed at the end of the list, and only if some
                // event of this clip moves the fighter.
                onArrival = *text;
            }
            moves = moves || name.find("MoveTo") != name.npos || name.find("WarpTo") != name.npos;
            blows += name == "SkillAttacked";
            missiles += name.starts_with("MissileTarget");
        }
        return moves ? onArrival : "";
    }
};

}  // namespace

std::string ActionFault(const ClipFinder& findClip, std::string shortName, int count, bool isMissile) {
    const std::string first = shortName;
    Action action;
    std::set<std::string> played;
    while (!shortName.empty()) {
        const Clip* clip = findClip(shortName);
        if (!clip) {
            return fmt::format("has no clip '{}'", shortName);
        }
        // A clip met twice would repeat for ever, so the set of played names also guarantees that
        // this walk stops.
        if (clip->loops || !played.insert(shortName).second) {
            return fmt::format("loops in the action clip '{}'", shortName);
        }
        shortName = action.Play(*clip);
    }

    if (action.missiles > 0 && !isMissile) {
        return fmt::format("fires in '{}', but the skill has no Missile", first);
    }
    // One SkillAttacked in the first clip and two missiles in the next make 3 hits, which fits a
    // Count of 3 and no other.
    if (const int hits = action.blows + action.missiles; hits != count) {
        return fmt::format("hits {} times in '{}', but the skill's Count is {}", hits, first, count);
    }
    // The last missile's arrival ends its action.
    return action.ended || isMissile ? "" : fmt::format("never ends the action '{}'", first);
}

}  // namespace ff::builder
