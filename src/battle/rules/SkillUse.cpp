// Starting a skill, and what each kind of skill does at a hit moment.
#include "battle/rules/Battlefield.h"
#include "engine/base/Log.h"

namespace ff {
namespace {

using enum SkillType;
using enum SkillTargetType;

constexpr int kTowerMaxAilingLevel = 44;

}  // namespace

bool Fighter::IsUseSkill(int idx) const {
    const auto coolTime = _skillCoolTimeList.find(idx);
    if (coolTime == _skillCoolTimeList.end()) {
        Log::Error("Not Found Skill Idx!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        return false;
    }
    // Bind creates a timer together with each skill, and it starts at 0, so skills are ready from
    // the beginning of a battle.
    return coolTime->second._timer <= 0.0f;
}

// The index must exist, as at() throws otherwise. The cooldown starts with the use and not with
// the hit, and a preview leaves the timer alone so that a skill can be repeated at will.
void Fighter::UseSkill(int idx) {
    _skill = _skillList.at(idx);
    if (Field()._battleType != eBattle_PreViewMode) {
        _skillCoolTimeList.at(idx).ResetCoolTime();
    }
    OnSkillStarting(idx);
    if (_skill->Type == eSkill_ClearBuff && _skill->Target == eSingleTarget) {
        // Has to be aimed now: at the hit moment UseClearBuffSkill looks for targets only when the
        // skill is for all, and otherwise works on the list it finds.
        Field().SetTargetClearBuff(*this, true);
    }
    // Comes last because entering eSkill resets the hit count and makes CurrentSkill return
    // _skill, which must be the new one by then.
    ChangeState(CharacterStateType::eSkill);
}

void Fighter::CoolDown(float seconds) {
    for (auto& [idx, coolTime] : _skillCoolTimeList) {
        coolTime.Advance(seconds);
    }
}

RowPtr<Skill> Fighter::CurrentSkill() const {
    if (IsInState(CharacterStateType::eAttack)) {
        return _baseInfo->NormalAttackSkill;
    }
    return IsInState(CharacterStateType::eSkill) ? _skill : nullptr;
}

void Fighter::SkillAttackedEvent() {
    const RowPtr<Skill> skill = CurrentSkill();
    if (!skill) {
        return;
    }
    // A normal attack goes straight to the damage and never triggers follow-up skills.
    if (IsInState(CharacterStateType::eAttack)) {
        TargetDamaged(skill);
        return;
    }

    ApplySkill(skill);
    for (const int followUp : {skill->SubSkillID_1, skill->SubSkillID_2}) {
        // Only attacks count their hits, so every other kind of skill is still at 0.
        if (followUp != 0 && (_attackCount == skill->Count || _attackCount == 0)) {
            SubSkillEvent(followUp);
        }
    }
}

// Goes through ApplySkill and not SkillAttackedEvent, so the follow-ups of a follow-up are not run
// and rows that name each other cannot loop. An unknown ID is ignored.
void Fighter::SubSkillEvent(int skillID) {
    if (const RowPtr<Skill> skill = Field().FindSkill(skillID)) {
        ApplySkill(skill);
    }
}

void Fighter::ApplySkill(const RowPtr<Skill>& skill) {
    switch (skill->Type) {
        case eSkill_Attack:
            return TargetDamaged(skill);
        case eSkill_Heal:
            return UseHealSkill(*skill);
        case eSkill_ClearBuff:
            return UseClearBuffSkill(*skill);
        case eSkill_ClearDeBuff:
            return UseClearDeBuffSkill(*skill);
        case eSkill_Resurrection:
            return UseResurrectionSkill(*skill);
        case eSkill_Buff:
        case eSkill_DeBuff:
            return UseBuffSkill(skill);
        case eSkillType_None:
            return;
    }
}

void Fighter::TargetDamaged(const RowPtr<Skill>& skill) {
    if (skill->Target == eAllTarget) {
        // Collected anew at each hit moment, so opponents who died from an earlier hit drop out. A
        // skill for a single target keeps the list it was aimed with.
        Field().SetEnemyAllTarget(*this);
    }
    // Must precede the hits: SD compares this count with the skill's Count to find the last hit,
    // and boss damage takes 1 as the first. SD ignores skills that aren't attacks, but the count
    // goes up for them as well.
    ++_attackCount;
    for (Fighter* target : _targets) {
        target->SD(*this, *skill);
    }
    if (_attackCount != skill->Count) {
        return;
    }

    // A clearing skill comes this way when it travels as a missile.
    if (skill->Type == eSkill_ClearBuff) {
        for (Fighter* target : _targets) {
            target->ShowEffect(skill->HitEffect);
        }
        UseClearBuffSkill(*skill);
    }
    // Ailments wait until the last hit is dealt, so that targets it killed are already marked dead
    // and get skipped.
    if (IsAilment(skill->SubType)) {
        InflictAilment(skill);
    }
}

void Fighter::InflictAilment(const RowPtr<Skill>& skill) {
    const bool inTower = Field()._battleType == eBattle_Tower;
    for (Fighter* target : _targets) {
        // SubPoint2 is a chance from 0 to 1, rolled separately for each target: at 0.3 about three
        // in ten are affected.
        const bool lands = Field().Dice().Range(0.0f, 1.0f) <= skill->SubPoint2;
        // In the tower the player's own fighters can't be afflicted, and neither can enemies from
        // level 45 up.
        const bool towerAllows = !inTower || (target->IsEnemy() && target->_level <= kTowerMaxAilingLevel);
        if (lands && towerAllows && !target->_baseInfo->IsBoss && !target->IsDead()) {
            target->AddBuff(skill);
        }
    }
}

// A buff for all goes to the caster's side and a debuff for all to the other, leaving out the
// dead. For a single target the list must have been filled beforehand, and just its first entry
// receives the buff. A debuff aimed at the caster itself does nothing.
void Fighter::UseBuffSkill(const RowPtr<Skill>& skill) {
    const bool isBuff = skill->Type == eSkill_Buff;
    if (skill->Target == eAllTarget && (isBuff || skill->Type == eSkill_DeBuff)) {
        for (Fighter* receiver : isBuff ? Field().OwnSide(*this) : Field().OtherSide(*this)) {
            if (!receiver->IsDead()) {
                receiver->AddBuff(skill);
            }
        }
    } else if (skill->Target == eSingleTarget && FirstTarget()) {
        FirstTarget()->AddBuff(skill);
    } else if (skill->Target == eSelfTarget && isBuff) {
        AddBuff(skill);
    }
}

void Fighter::UseHealSkill(const Skill& skill) {
    if (skill.Target == eSelfTarget) {
        // Overwrites the targets the caster had, so the loop below serves both cases.
        _targets = {this};
    } else {
        Field().SetTargetHpLossHero(*this, skill.Target == eSingleTarget);
    }
    for (Fighter* target : _targets) {
        target->Heal(skill);
    }
}

// For a skill that isn't for all, the targets chosen earlier are used unchanged; see UseSkill.
void Fighter::UseClearBuffSkill(const Skill& skill) {
    if (skill.Target == eAllTarget) {
        Field().SetTargetClearBuff(*this, false);
    }
    for (Fighter* target : _targets) {
        target->ClearBuff();
        target->ShowCleared(skill);
    }
}

void Fighter::UseClearDeBuffSkill(const Skill& skill) {
    if (skill.Target == eSelfTarget) {
        _targets = {this};
    } else {
        Field().SetTargetClearDebuff(*this, skill.Target == eSingleTarget);
    }
    for (Fighter* target : _targets) {
        target->ClearDeBuff();
        target->ShowCleared(skill);
    }
}

void Fighter::UseResurrectionSkill(const Skill& skill) {
    // Drops what an earlier action left behind. With eSelfTarget the list then stays empty and
    // nobody is raised.
    ClearTarget();
    if (skill.Target != eSelfTarget) {
        Field().SetTargetResurrection(*this, skill.Target == eSingleTarget);
    }
    for (Fighter* target : _targets) {
        target->Resurrection(skill);
    }
}

// Runs on the fighter that was cleared, not on the caster, so the effects appear there.
void Fighter::ShowCleared(const Skill& skill) {
    ShowApplyEffect(skill);
    ShowEffect(skill.HitEffect);
    ShowEffect(skill.BuffEffect_Once);
}

}  // namespace ff
