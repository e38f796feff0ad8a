/*
 * Keeps a unit's identity, its state and its place in the action order. Bind takes over the hero
 * and card, and SetStats then supplies the numbers and restarts the timeline from them. After
 * that, NextNormalAttackSpeed moves the fighter back in the order and ages its buffs. A death
 * debuff that runs out there ends in ChangeState, which marks the fighter dead before stripping
 * its buffs and telling the subclass.
 */
#include "battle/rules/Fighter.h"

#include <algorithm>
#include <stdexcept>

#include "battle/rules/Battlefield.h"
#include "core/rules/Truncate.h"

namespace ff {
namespace {

using enum CharacterStateType;

constexpr float kTimelineSpan = 100.0f;

bool IsImplemented(CharacterStateType type) {
    // Relies on the order of the enum, where eIdle to eShow are 0 to 6.
    return type <= eShow || type == eStun;
}

}  // namespace

Fighter::~Fighter() {
    LeaveBattlefield();
}

void Fighter::Bind(RowPtr<Hero> baseInfo, bool isEnemy, std::shared_ptr<CardInfo> info) {
    _teamLevelBuff_Attack = 0.0f;
    _baseInfo = std::move(baseInfo);
    _info = std::move(info);
    _isEnemy = isEnemy;
    _level = _info->_level;
    _enchant = _info->_enchant;

    for (int idx = 0; idx < std::ssize(_baseInfo->_skill); ++idx) {
        // An empty slot is skipped but keeps its number, so both maps share the hero's skill
        // indices.
        if (const RowPtr<Skill>& skill = _baseInfo->_skill[idx]) {
            _skillList[idx] = skill;
            _skillCoolTimeList[idx].SetCoolTime(static_cast<float>(skill->CoolTime));
        }
    }
}

void Fighter::SetStats(const Stats& stats) {
    // Replaces just the Stats part; the level, buffs and targets stay as they are.
    static_cast<Stats&>(*this) = stats;
    ResetAttackSpeed();
    if (!_isDead) {
        ChangeState(eIdle);
        _hp = _maxHp;
    }
}

void Fighter::LeaveBattlefield() {
    if (_field) {
        _field->Dismiss(*this);
    }
}

Battlefield& Fighter::Field() const {
    if (!_field) {
        throw std::logic_error("the fighter is not in a battle");
    }
    return *_field;
}

float Fighter::HpRatio() const {
    return _maxHp > 0 ? static_cast<float>(_hp) / static_cast<float>(_maxHp) : 0.0f;
}

void Fighter::ChangeState(CharacterStateType type) {
    _stateType = IsImplemented(type) ? std::optional(type) : std::nullopt;
    if (type == eAttack || type == eSkill) {
        AttackCountReset();
    } else if (type == eDead) {
        // First, because losing its buffs returns a living fighter to idle.
        _isDead = true;
        RemoveAllBuff();
    }
    OnStateChanged();
}

void Fighter::ResetAttackSpeed() {
    _curAttackCount = 1;
    // A faster fighter takes smaller steps: speed 20 gives 5 per turn and speed 50 gives 2. A
    // speed of 0 counts as 1, which avoids a division by zero.
    _attackSpeedBase = kTimelineSpan / static_cast<float>(std::max(_attackSpeed, 1));
    _curAttackSpeed = Truncate(_attackSpeedBase);
}

void Fighter::NextNormalAttackSpeed() {
    ++_curAttackCount;
    // Multiplies from the base so that lost fractions don't pile up: at speed 40 the step is 2.5
    // and the second turn stands at 5, not 4.
    _curAttackSpeed = Truncate(static_cast<float>(_curAttackCount) * _attackSpeedBase);
    AgeBuffs();
}

// A positive buff raises the value and so delays the turn; the tables give a haste a negative amount.
float Fighter::GetAttackSpeed() const {
    const auto value = static_cast<float>(_curAttackSpeed);
    return value + value * GetBuffAttackSpeed();
}

void Fighter::AgeBuffs() {
    for (size_t index = 0; index < _buffList.size();) {
        BuffInfo& buff = _buffList[index];
        // The index moves on only past an entry that stays, because a removal brings the next one
        // to the same place.
        if (--buff.turn != 0) {
            ++index;
        } else if (buff.skill->SubType != SkillSubType::eSkill_Death) {
            RemoveBuff(index);
        } else {
            if (Field()._battleType != eBattle_PreViewMode) {
                _hp = 0;
                ChangeState(eDead);
            }
            // Dying has emptied the list, so neither the reference nor the index may be used
            // again.
            return;
        }
    }
}

}  // namespace ff
