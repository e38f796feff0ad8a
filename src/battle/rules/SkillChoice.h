// The automatic choice of a skill, for the enemies and for the player's automatic mode alike.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/Battlefield.h"

namespace ff {

struct ReadySkill {
    Fighter* caster = nullptr;
    int skillIdx = 0;

    const Skill& Row() const { return *caster->_skillList.at(skillIdx); }
};

// The skills that have cooled down, of those in the team who can use skills.
std::vector<ReadySkill> ReadySkillsOf(const Fighters& team);

// Considers heals first, then attacks, buffs, debuffs, the clearing skills and resurrection; each later kind has an
// even chance of displacing the pick so far. The ready skills are all of one side. None when nothing is worth using.
std::optional<ReadySkill> ChooseSkill(Battlefield& field, const std::vector<ReadySkill>& ready);

}  // namespace ff
