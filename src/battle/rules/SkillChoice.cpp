/*
 * Picks one skill for a side that plays automatically. ReadySkillsOf pairs casters with the
 * indices of their usable skills, and ChooseSkill hands that list to a Chooser. The Chooser looks
 * at heals when the field reports an HP loss, then goes through the other kinds in a fixed order,
 * with rolls deciding whether a later find may replace an earlier one. Nothing is started here:
 * the caller gets the pick and has to use it.
 */
#include "battle/rules/SkillChoice.h"

namespace ff {
namespace {

using enum SkillType;
using enum SkillTargetType;
using Pick = std::optional<ReadySkill>;

constexpr int kLikelyRoll = 79;
constexpr int kEvenRoll = 49;
constexpr float kSelfHealBelowHpRatio = 0.8f;

constexpr SkillType kStagesAfterHealing[] = {
    eSkill_Attack, eSkill_Buff, eSkill_DeBuff, eSkill_ClearBuff, eSkill_ClearDeBuff, eSkill_Resurrection,
};

class Chooser {
public:
    // Needs a list that isn't empty, since the side is read from its first entry. The list is held
    // by reference and must outlive the chooser.
    Chooser(Battlefield& field, const std::vector<ReadySkill>& ready)
        : _field(field), _ready(ready), _isPlayer(ready.front().caster->IsPlayer()) {}

    Pick Choose() {
        Pick pick = _field.GetHpLossHeroSlot(_isPlayer) != Battlefield::kNobody ? ChooseHeal() : std::nullopt;
        for (const SkillType type : kStagesAfterHealing) {
            // Without a pick no roll is made and the stage is searched. If all five kinds after
            // attacks have something useful, an attack pick survives about 1 time in 32.
            if (pick && !_field.RollAtMost(kEvenRoll)) {
                continue;
            }
            const Pick found = GetReadyEnemmyUseSkillForType(type);
            // A find that has no use leaves the earlier pick in place.
            if (found && _field.HasUseFor(found->Row(), _isPlayer)) {
                pick = found;
            }
        }
        return pick;
    }

private:
    Pick ChooseHeal() {
        const Pick own = _field.RollAtMost(kLikelyRoll) ? ChooseSelfHeal() : std::nullopt;
        // A self-heal is mostly held back as a fallback while heals for others are looked for, and
        // is taken at once only when this roll fails.
        if (own && !_field.RollAtMost(kLikelyRoll)) {
            return own;
        }
        for (const SkillTargetType target : {eSingleTarget, eAllTarget}) {
            if (const Pick found = GetReadyEnemmyUseSkillForMainTypeAndTargetType(eSkill_Heal, target)) {
                return found;
            }
        }
        return own;
    }

    Pick ChooseSelfHeal() {
        const Pick found = GetReadyEnemmyUseSkillForMainTypeAndTargetType(eSkill_Heal, eSelfTarget);
        // At 790 of 1000 HP the caster qualifies; at exactly 800 it doesn't.
        return found && found->caster->HpRatio() < kSelfHealBelowHpRatio ? found : std::nullopt;
    }

    Pick GetReadyEnemmyUseSkillForType(SkillType type) {
        return Search([=](const Skill& skill) { return skill.Type == type; });
    }

    Pick GetReadyEnemmyUseSkillForMainTypeAndTargetType(SkillType type, SkillTargetType target) {
        return Search([=](const Skill& skill) { return skill.Type == type && skill.Target == target; });
    }

    [[maybe_unused]] Pick GetReadyEnemmyUseSkillForSubType(SkillSubType subType) {
        return Search([=](const Skill& skill) { return skill.SubType == subType; });
    }

    template <class Test>
    Pick Search(Test matches) {
        Pick found;
        for (const ReadySkill& candidate : _ready) {
            // Each further match replaces the last find about half the time, which favours later
            // entries: three matches end up with roughly 25, 25 and 50 percent.
            if (matches(candidate.Row()) && (!found || _field.RollAtMost(kEvenRoll))) {
                found = candidate;
            }
        }
        return found;
    }

    Battlefield& _field;
    const std::vector<ReadySkill>& _ready;
    bool _isPlayer;
};

}  // namespace

std::vector<ReadySkill> ReadySkillsOf(const Fighters& team) {
    std::vector<ReadySkill> ready;
    for (Fighter* fighter : team) {
        for (const auto& [idx, skill] : fighter->_skillList) {
            if (fighter->CanUseSkills() && fighter->IsUseSkill(idx)) {
                ready.push_back({fighter, idx});
            }
        }
    }
    return ready;
}

std::optional<ReadySkill> ChooseSkill(Battlefield& field, const std::vector<ReadySkill>& ready) {
    return ready.empty() ? std::nullopt : Chooser(field, ready).Choose();
}

}  // namespace ff
