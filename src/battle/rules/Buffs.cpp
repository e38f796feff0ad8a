// A fighter's buffs and debuffs.
#include <algorithm>

#include "battle/rules/Fighter.h"
#include "core/rules/Truncate.h"

namespace ff {
namespace {

using enum SkillSubType;

constexpr float kMinNetBuff = -0.75f;
constexpr float kMaxNetBuff = 3.0f;
constexpr float kMaxDefenceBuff = 0.75f;
constexpr float kMaxChanceBuff = 0.9f;

// A provocation counts as a buff whatever the type of its skill, so ClearBuff removes it as well.
bool CountsAsBuff(const Skill& skill) {
    return skill.Type == SkillType::eSkill_Buff || skill.SubType == eSkill_Provoke;
}

// Ailments count as debuffs whatever the type of their skill.
bool CountsAsDeBuff(const Skill& skill) {
    return skill.Type == SkillType::eSkill_DeBuff || IsAilment(skill.SubType);
}

}  // namespace

bool IsAilment(SkillSubType subType) {
    return subType == eSkill_Stun || subType == eSkill_Blindness || subType == eSkill_Silence ||
           subType == eSkill_Death;
}

// The same skill can be added repeatedly; each time makes an entry with its own serial, and SumOf
// adds them all up. A stun on a boss is dropped before anything is stored or shown.
void Fighter::AddBuff(const RowPtr<Skill>& skill) {
    if (skill->SubType == eSkill_Stun && _baseInfo->IsBoss) {
        return;
    }
    _buffList.push_back({.skill = skill, .turn = Truncate(skill->SubPoint), .serial = ++_lastBuffSerial});
    OnBuffAdded(_buffList.back());
    ShowApplyEffect(*skill);
    ShowEffect(skill->HitEffect);
    ShowEffect(skill->BuffEffect_Once);
}

void Fighter::RemoveBuff(size_t index) {
    // Copied because the erase destroys the entry, while OnBuffRemoved still needs it and should
    // find the list already without it.
    const BuffInfo removed = _buffList.at(index);
    _buffList.erase(_buffList.begin() + static_cast<ptrdiff_t>(index));
    OnBuffRemoved(removed);
    // With two stuns on a fighter, losing the first changes nothing; only when the last is gone
    // does it return to idle. Other states are not interrupted.
    if (!_isDead && !IsStun() && IsInState(CharacterStateType::eStun)) {
        ChangeState(CharacterStateType::eIdle);
    }
}

void Fighter::RemoveAllBuff() {
    while (!_buffList.empty()) {
        RemoveBuff(0);
    }
    // The living end up idle even if they carried no buff at all; the dead keep their state.
    if (!_isDead) {
        ChangeState(CharacterStateType::eIdle);
    }
}

void Fighter::ClearBuff() {
    RemoveBuffsWhere(CountsAsBuff);
}

void Fighter::ClearDeBuff() {
    RemoveBuffsWhere(CountsAsDeBuff);
}

void Fighter::RemoveBuffsWhere(bool (*matches)(const Skill&)) {
    for (size_t index = 0; index < _buffList.size();) {
        if (matches(*_buffList[index].skill)) {
            // The index stays put, because the next entry has moved into this place. Advancing
            // here would skip the second of two neighbouring matches.
            RemoveBuff(index);
        } else {
            ++index;
        }
    }
}

bool Fighter::Carries(SkillSubType subType) const {
    return std::ranges::any_of(_buffList, [subType](const BuffInfo& buff) { return buff.skill->SubType == subType; });
}

bool Fighter::IsInBuff() const {
    return std::ranges::any_of(_buffList, [](const BuffInfo& buff) { return CountsAsBuff(*buff.skill); });
}

bool Fighter::IsInDeBuff() const {
    return std::ranges::any_of(_buffList, [](const BuffInfo& buff) { return CountsAsDeBuff(*buff.skill); });
}

float Fighter::SumOf(SkillSubType subType) const {
    float sum = 0.0f;
    for (const BuffInfo& buff : _buffList) {
        if (buff.skill->SubType == subType) {
            sum += buff.skill->Point;
        }
    }
    return sum;
}

float Fighter::GetBuffAttackPoint() const {
    return std::clamp(SumOf(eSkill_AttackPointUp) - SumOf(eSkill_AttackPointDown), kMinNetBuff, kMaxNetBuff);
}

// The upper limit is lower than for attack: ups of 0.5 and 0.5 against a down of 0.1 make 0.9,
// which is cut to 0.75.
float Fighter::GetBuffDefencePoint() const {
    return std::clamp(SumOf(eSkill_DefenceUp) - SumOf(eSkill_DefenceDown), kMinNetBuff, kMaxDefenceBuff);
}

float Fighter::GetBuffAttackSpeed() const {
    return std::clamp(SumOf(eSkill_AttackSpeedUp) - SumOf(eSkill_AttackSpeedDown), kMinNetBuff, kMaxNetBuff);
}

// There is no opposing subtype to subtract, so only an upper limit is set: two buffs of 0.5 give
// 0.9.
float Fighter::GetBuffCritical() const {
    return std::min(SumOf(eSkill_CriticalUp), kMaxChanceBuff);
}

float Fighter::GetBuffDodge() const {
    return std::min(SumOf(eSkill_DodgeUp), kMaxChanceBuff);
}

}  // namespace ff
