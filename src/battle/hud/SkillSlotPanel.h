// The heroes' skill buttons in a battle.
#pragma once

#include "engine/scene/Screen.h"

namespace ff {

class Character;

class SkillSlotPanel final : public Screen<SkillSlotPanel> {
public:
    // Also applies the battle speed and queues the wave's preset skills.
    void Show();

    // Null empties the position.
    void SetHeroSkillSlot(int heroPositionIdx, Character* hero);

    // The slot index (position x 2 + skill) of the skill that is to go next, or -1.
    int GetUseSkillWaitIdx() const;
    // These three are called only while a skill waits.
    Character* GetUseSkillOwner() const;
    bool IsUseSelectUseSkill() const;
    void UseSkill();
};

}  // namespace ff
