// The rules of one unit in a battle: its HP, turns, buffs and skills. It needs no scene. Whatever there is to see is
// reported through the hooks at the end, which Character fills in.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/SkillCoolTime.h"
#include "core/rules/Stats.h"
#include "core/tables/SkillRows.h"

namespace ff {

class Battlefield;
class Fighter;

// A fighter takes itself out of every such list when it leaves the battlefield, so none ever dangles.
using Fighters = std::vector<Fighter*>;

enum class CharacterStateType {
    eIdle = 0,
    eAttack = 1,
    eSkill = 2,
    eDamaged = 3,
    eDead = 4,
    eHide = 5,
    eShow = 6,
    eNextPosition = 7,
    eMove = 8,
    eStun = 9,
    eWait = 10,
    eKnockBack = 11,
    eMoveBack = 12,
    eTown = 13,
};

// A buff or debuff. Every application is an entry of its own.
struct BuffInfo {
    RowPtr<Skill> skill;
    int turn = 0;    // How many more of the bearer's turns it lasts.
    int serial = 0;  // Tells it from the bearer's other entries.
};

// A hit and a resurrection as records. Nothing fills them at present.
struct SkillDamage {
    int16_t slot = 0;
    int32_t damage = 0;
    int32_t hp = 0;
    uint8_t bCritical = 0;
    uint8_t bDodge = 0;
};

struct ResurrectionInfo {
    uint8_t _targetSlot = 0;
    int32_t _hp = 0;
};

class Fighter : public Stats {
public:
    Fighter() = default;
    Fighter(const Fighter&) = delete;
    Fighter& operator=(const Fighter&) = delete;
    virtual ~Fighter();

    // --- Identity and state (Fighter.cpp)

    // Takes over the level and enchant of the card and the skills of the hero.
    void Bind(RowPtr<Hero> baseInfo, bool isEnemy, std::shared_ptr<CardInfo> info);
    // Also restarts the timeline. A living fighter is idle and at full HP afterwards; the dead stay dead.
    void SetStats(const Stats& stats);
    void LeaveBattlefield();

    const RowPtr<Hero>& BaseInfo() const { return _baseInfo; }
    bool IsEnemy() const { return _isEnemy; }
    bool IsPlayer() const { return !_isEnemy; }
    bool IsDead() const { return _isDead; }
    float HpRatio() const;

    // The types that nothing implements, such as eWait, leave the fighter without a state.
    void ChangeState(CharacterStateType type);
    std::optional<CharacterStateType> StateType() const { return _stateType; }
    bool IsInState(CharacterStateType type) const { return _stateType == type; }
    // Only remembered: no rule returns to it.
    void SetDefaultStateType(CharacterStateType type) { _defaultStateType = type; }

    void AddTarget(Fighter* target) { _targets.push_back(target); }
    void ClearTarget() { _targets.clear(); }
    // Null without targets.
    Fighter* FirstTarget() const { return _targets.empty() ? nullptr : _targets.front(); }

    // --- Action order (Fighter.cpp). Whoever has the smallest timeline value attacks next.

    void ResetAttackSpeed();
    // Passes a turn, which also ages the buffs and can be the fighter's death.
    void NextNormalAttackSpeed();
    float GetAttackSpeed() const;

    // --- Hits and healing (Damage.cpp)

    float GetAttackPoint() const;
    float GetDefencePoint() const;
    float GetIgnoreDefence() const { return static_cast<float>(_ignoreDefence) / 100.0f; }
    float GetHpSteal() const { return static_cast<float>(_hpSteal) / 100.0f; }
    void SetTeamLevelBuff_Attack(float percent) { _teamLevelBuff_Attack = percent; }
    float GetTeamLevelBuff_Attack() const { return _teamLevelBuff_Attack / 100.0f; }

    // Each of these three is a fresh roll.
    bool IsJudgment() const;
    bool IsCritical() const;
    bool IsDodge() const;

    // What the whole skill would do to this fighter before any roll.
    float RawDamage(const Fighter& attacker, const Skill& skill) const;
    // Takes one hit of the attacker's skill.
    void SD(Fighter& attacker, const Skill& skill);
    void SetHp(float delta, const Fighter* attacker, const Skill& skill);
    void Heal(const Skill& skill);
    void Resurrection(const Skill& skill);
    void BossPowerUp();

    // --- Buffs (Buffs.cpp)

    void AddBuff(const RowPtr<Skill>& skill);
    void RemoveBuff(size_t index);
    void RemoveAllBuff();
    void ClearBuff();
    void ClearDeBuff();

    bool IsStun() const { return Carries(SkillSubType::eSkill_Stun); }
    bool IsBlindness() const { return Carries(SkillSubType::eSkill_Blindness); }
    bool IsProvoke() const { return Carries(SkillSubType::eSkill_Provoke); }
    bool IsImmune() const { return Carries(SkillSubType::eSkill_Immune); }
    bool IsAllImmune() const { return Carries(SkillSubType::eSkill_AllImmune); }
    bool IsSilence() const { return Carries(SkillSubType::eSkill_Silence); }
    bool IsDeathDebuff() const { return Carries(SkillSubType::eSkill_Death); }
    bool IsInBuff() const;
    bool IsInDeBuff() const;
    bool CanAttack() const { return !_isDead && !IsStun() && !IsBlindness(); }
    bool CanUseSkills() const { return !_isDead && !IsStun() && !IsSilence(); }

    // Net fractions, within their limits.
    float GetBuffAttackPoint() const;
    float GetBuffDefencePoint() const;
    float GetBuffAttackSpeed() const;
    float GetBuffCritical() const;
    float GetBuffDodge() const;

    // --- Skills (SkillUse.cpp)

    // Whether the skill has cooled down.
    bool IsUseSkill(int idx) const;
    // Enters eSkill. The skill takes effect at the hit moments that follow.
    void UseSkill(int idx);
    void CoolDown(float seconds);
    // The normal attack in eAttack, the skill being used in eSkill, and otherwise none.
    RowPtr<Skill> CurrentSkill() const;
    void AttackCountReset() { _attackCount = 0; }
    // Every skill of the unit, the normal attack's included, by index.
    const std::map<int, RowPtr<Skill>>& Skills() const { return _skillList; }

    // A hit moment of the current action.
    void SkillAttackedEvent();
    void SubSkillEvent(int skillID);
    void TargetDamaged(const RowPtr<Skill>& skill);
    void UseBuffSkill(const RowPtr<Skill>& skill);
    void UseHealSkill(const Skill& skill);
    void UseClearBuffSkill(const Skill& skill);
    void UseClearDeBuffSkill(const Skill& skill);
    void UseResurrectionSkill(const Skill& skill);

    RowPtr<Hero> _baseInfo;
    std::shared_ptr<CardInfo> _info;
    bool _isEnemy = false;
    int _battlePos = 0;  // 0 to 4 on its side.
    int _level = 0;
    int _enchant = 0;
    int _hp = 0;

    std::vector<BuffInfo> _buffList;
    Fighters _targets;
    std::map<int, RowPtr<Skill>> _skillList;
    std::map<int, SkillCoolTime> _skillCoolTimeList;
    int _attackCount = 0;  // Hits dealt in the current action.

protected:
    virtual void OnStateChanged() {}
    // The skill is chosen and aimed; eSkill is entered next.
    virtual void OnSkillStarting(int /*idx*/) {}
    virtual void OnHit(bool /*critical*/, bool /*dodged*/) {}
    virtual void CreateDamageFont(int /*value*/, int /*attackCount*/) {}
    virtual void OnResurrected() {}
    virtual void OnBuffAdded(const BuffInfo&) {}
    // The entry has already left the list.
    virtual void OnBuffRemoved(const BuffInfo&) {}
    virtual void ShowEffect(EffectID) {}
    virtual void ShowApplyEffect(const Skill&) {}

private:
    friend class Battlefield;

    // Throws for a fighter that stands on none.
    Battlefield& Field() const;
    void AgeBuffs();

    bool RollChance(int percent, float buff) const;
    bool Blocks(const Skill& skill) const;
    void ReactToHit(const Fighter& attacker, const Skill& skill);
    void CountBossDamage(float delta, const Fighter* attacker, const Skill& skill);

    bool Carries(SkillSubType subType) const;
    float SumOf(SkillSubType subType) const;
    void RemoveBuffsWhere(bool (*matches)(const Skill&));

    void ApplySkill(const RowPtr<Skill>& skill);
    void InflictAilment(const RowPtr<Skill>& skill);
    void ShowCleared(const Skill& skill);

    Battlefield* _field = nullptr;
    std::optional<CharacterStateType> _stateType;
    CharacterStateType _defaultStateType = CharacterStateType::eIdle;
    bool _isDead = false;

    int _curAttackCount = 0;
    int _curAttackSpeed = 0;
    float _attackSpeedBase = 0.0f;

    float _teamLevelBuff_Attack = 0.0f;
    float _skillDamage = 0.0f;  // On a boss: what the current skill has done to it so far.
    int _lastBuffSerial = 0;
    RowPtr<Skill> _skill;
};

// Stun, blindness, silence and death: what an attack can inflict by chance.
bool IsAilment(SkillSubType subType);

}  // namespace ff
