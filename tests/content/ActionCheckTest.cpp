/*
 * Feeds small made-up clips to ActionFault, which follows an action from clip to clip by its
 * events, and compares the fault it reports. An empty text means that the action is accepted.
 */
#include "tools/content/checks/ActionCheck.h"

#include <gtest/gtest.h>

#include <map>

namespace ff::builder {
namespace {

Clip With(std::vector<std::string> events, std::string text = "") {
    Clip clip;
    for (std::string& name : events) {
        // All events of a clip share one text, which names the clip to go on to, as "dash" does
        // with "strike".
        clip.events.push_back({0, std::move(name), text});
    }
    return clip;
}

TEST(ActionCheck, FollowsAnActionThroughItsClips) {
    // "dash" reaches "strike" and hits twice, because the hit after ReturnPosition does not count.
    // "stuck" lacks the move event and never gets there, so it has 0 hits.
    const std::map<std::string, Clip> clips = {
        {"dash", With({"NextAnimation", "MoveToNormalAttack"}, "strike")},
        {"stuck", With({"NextAnimation"}, "strike")},
        {"lost", With({"NextAnimation", "Evt_WarpToEnemyCenter"}, "absent")},
        {"circle", With({"Evetn_PlayAnimation"}, "circle")},
        {"strike", With({"SkillAttacked", "SkillAttacked", "ReturnPosition", "SkillAttacked"})},
        {"endless", With({"SkillAttacked"})},
        {"shoot", With({"MissileTargetCharacter", "MissileTargetObject"})},
        {"spin", Clip{.loops = true}},
    };
    // Null for an unknown name, which is how "absent" becomes a fault.
    const auto find = [&](const std::string& name) { return clips.contains(name) ? &clips.at(name) : nullptr; };

    const std::tuple<std::string, int, bool, std::string> cases[] = {
        {"dash", 2, false, ""},
        {"shoot", 2, true, ""},
        {"dash", 3, false, "hits 2 times in 'dash', but the skill's Count is 3"},
        {"stuck", 2, false, "hits 0 times in 'stuck', but the skill's Count is 2"},
        {"shoot", 2, false, "fires in 'shoot', but the skill has no Missile"},
        {"endless", 1, false, "never ends the action 'endless'"},
        {"lost", 1, false, "has no clip 'absent'"},
        {"circle", 1, false, "loops in the action clip 'circle'"},
        {"spin", 1, false, "loops in the action clip 'spin'"},
    };
    for (const auto& [first, count, isMissile, fault] : cases) {
        EXPECT_EQ(ActionFault(find, first, count, isMissile), fault) << first;
    }
}

}  // namespace
}  // namespace ff::builder
