// What the tests of the battle screen and the skill panel share.
#pragma once

#include "battle/hud/BattleUI.h"
#include "engine/scene/Time.h"
#include "screens/battle/BattleChoices.h"
#include "tests/battle/BattleFixture.h"

namespace ff {

class HudTest : public BattleTest {
protected:
    // Starts a battle and holds it in a state in which nobody acts.
    void Hold(BattleType type = eBattle_Mission, int id = 1) {
        Begin(type, id);
        Battle().ChangeBattleState(State::kWaitStart);
    }

    static BattleUI& Hud() { return *BattleUI::Instance; }
    static SkillSlotPanel& Skills() { return *SkillSlotPanel::Instance; }
    static bool IsShown(std::string_view path) { return Hud().Owner().FindPath(path, Hidden::kSkipped) != nullptr; }

    template <class T>
    static T& Part(Object& root, std::string_view path) {
        return *Handle<T>(Handle<Object>(root.FindPath(path))->Get<T>());
    }
};

}  // namespace ff
