// Every change of a fighter's HP.
#include <algorithm>

#include "battle/rules/Battlefield.h"
#include "core/rules/Truncate.h"

namespace ff {
namespace {

using enum CharacterStateType;

constexpr int kBonusGrade = 6;
constexpr int kGradeBonusPerLevel = 5;
// The spread only adds: a raw damage of 1000 gains up to 50 and never loses any.
constexpr float kSpreadShare = 0.05f;
constexpr float kCriticalFactor = 1.5f;
constexpr float kDodgeFactor = 0.5f;
constexpr float kMaxChancePercent = 90.0f;
constexpr float kWorldBossReserveShare = 0.2f;
constexpr float kMaxBossAttack = 3e11f;

// The tables give normal attacks, and nothing else, ids that end in 0.
bool HasNormalAttackId(const Skill& skill) {
    return skill.ID % 10 == 0;
}

}  // namespace

float Fighter::GetAttackPoint() const {
    return _attackPoint + _attackPoint * GetBuffAttackPoint();
}

float Fighter::GetDefencePoint() const {
    const auto defence = static_cast<float>(_defencePoint);
    return defence + defence * GetBuffDefencePoint();
}

bool Fighter::IsJudgment() const {
    // Uses the ratio as it stands, without a buff and without the cap that RollChance applies.
    return Field().Dice().Range(0, 100) < _judgmentRaito;
}

bool Fighter::IsCritical() const {
    return RollChance(_criticalRatio, GetBuffCritical());
}

bool Fighter::IsDodge() const {
    return RollChance(_dodgeRatio, GetBuffDodge());
}

// Percent is in whole points and buff is a fraction, so 30 with a buff of 0.25 gives a chance of
// 55, while 80 with the same buff gives 105 and is held at 90. The cap keeps some risk of failure
// however high the stats go.
bool Fighter::RollChance(int percent, float buff) const {
    const float chance = std::min(static_cast<float>(percent) + buff * 100.0f, kMaxChancePercent);
    return chance > static_cast<float>(Field().Dice().Range(0, 100));
}

// The team buff is added to the skill's multiplier, not to the attack: 10 percent and a Point of
// 1.5 make 1.6. Defence divides with diminishing effect, so 100 halves the result. With attack
// 1000, Point 1.5, no team buff and defence 100, an attacker below the bonus grade does 750; one
// of grade 6 at level 20 does 1500.
float Fighter::RawDamage(const Fighter& attacker, const Skill& skill) const {
    const int gradeBonus = attacker._baseInfo->Grade >= kBonusGrade ? attacker._level * kGradeBonusPerLevel : 0;
    const float power = attacker.GetAttackPoint() * (attacker.GetTeamLevelBuff_Attack() + skill.Point);
    const float defence = GetDefencePoint() * (1.0f - attacker.GetIgnoreDefence());
    return power * static_cast<float>(gradeBonus + 100) / (defence + 100.0f);
}

bool Fighter::Blocks(const Skill& skill) const {
    return (IsImmune() && !HasNormalAttackId(skill)) || IsAllImmune() || Field()._battleType == eBattle_PreViewMode;
}

// The raw figure belongs to the whole skill, so it is split over Count before the rolls. Raw 900
// with Count 3 and no spread gives 300 a hit, 450 when critical and 225 when that hit is also
// dodged, since a dodge halves a hit and does not cancel it.
void Fighter::SD(Fighter& attacker, const Skill& skill) {
    if (skill.Type != SkillType::eSkill_Attack) {
        return;
    }

    float damage = RawDamage(attacker, skill);
    damage += Field().Dice().Range(0.0f, damage * kSpreadShare);
    damage *= 1.0f / static_cast<float>(std::max(skill.Count, 1));
    const bool critical = attacker.IsCritical();
    if (critical) {
        damage *= kCriticalFactor;
    }
    const bool dodged = IsDodge();
    if (dodged) {
        damage *= kDodgeFactor;
    }
    // Comes after the rolls, so a blocked hit still reports its critical and dodge flags and shows
    // its effect; just the damage drops to zero.
    if (Blocks(skill)) {
        damage = 0.0f;
    }

    OnHit(critical, dodged);
    SetHp(-damage, &attacker, skill);
    // Compares addresses: the steal applies when the skill is the very row of the attacker's
    // normal attack. Its amount comes from the computed damage, even where the target had less HP
    // left.
    if (&skill == attacker._baseInfo->NormalAttackSkill.get() && attacker.GetHpSteal() > 0.0f) {
        attacker.SetHp(damage * attacker.GetHpSteal(), nullptr, skill);
    }
    Field().ArenaUpdateHP(*this);
    ShowEffect(skill.HitEffect);
    ReactToHit(attacker, skill);
}

// Falling waits for the last hit, so that a flurry plays out against a standing target.
void Fighter::ReactToHit(const Fighter& attacker, const Skill& skill) {
    if (!_stateType || IsInState(eDead)) {
        return;
    }
    // TargetDamaged raises the attacker's count before it calls SD, so a skill with Count 3
    // arrives here with 1, 2 and 3.
    const bool isLastHit = attacker._attackCount == skill.Count;
    if (isLastHit && _hp <= 0) {
        ChangeState(eDead);
    } else if (!isLastHit || skill.SubType != SkillSubType::eSkill_Stun) {
        ChangeState(eDamaged);
    } else if (!IsInState(eStun)) {
        ChangeState(eStun);
    }
}

void Fighter::SetHp(float delta, const Fighter* attacker, const Skill& skill) {
    // Overkill and overhealing are cut off: 50 HP and a delta of -80 end at 0. The number shown
    // below is still the full 80.
    _hp = std::max(std::min(Truncate(static_cast<float>(_hp) + delta), _maxHp), 0);
    CreateDamageFont(Truncate(delta), attacker ? attacker->_attackCount : 0);
    if (!_baseInfo->IsBoss) {
        return;
    }

    CountBossDamage(delta, attacker, skill);
    // The world boss cannot be beaten: it is fought for the damage.
    const float reserve = static_cast<float>(_maxHp) * kWorldBossReserveShare;
    // With a maximum of 1000 the reserve is 200, so a boss brought down to 150 goes back up to
    // 350. This has to happen before SD calls ReactToHit, which would take 0 HP as a death.
    if (Field()._battleType == eBattle_Boss && static_cast<float>(_hp) < reserve) {
        _hp = Truncate(static_cast<float>(_hp) + reserve);
    }
}

void Fighter::CountBossDamage(float delta, const Fighter* attacker, const Skill& skill) {
    if (delta >= 0.0f || !attacker) {
        return;
    }
    // The first hit overwrites the sum left by the previous skill and the last one reports it. The
    // sum stays negative: hits of -100, -120 and -80 are passed on as -300.
    _skillDamage = attacker->_attackCount == 1 ? delta : _skillDamage + delta;
    if (attacker->_attackCount == skill.Count) {
        Field().AddBossDamage(_skillDamage, attacker->_baseInfo->ID);
    }
}

void Fighter::Heal(const Skill& skill) {
    SetHp(static_cast<float>(Truncate(static_cast<float>(_maxHp) * skill.Point)), nullptr, skill);
    ShowApplyEffect(skill);
    ShowEffect(skill.HitEffect);
    Field().ArenaUpdateHP(*this);
}

void Fighter::Resurrection(const Skill& skill) {
    if (!_isDead) {
        return;
    }
    // A follow-up skill may have left a debuff on the body.
    RemoveAllBuff();
    _isDead = false;
    _hp = Truncate(static_cast<float>(_maxHp) * skill.Point);
    ChangeState(eIdle);
    OnResurrected();
    ShowApplyEffect(skill);
    Field().ArenaUpdateHP(*this);
}

void Fighter::BossPowerUp() {
    if (Field()._battleType != eBattle_Boss) {
        return;
    }
    _attackPoint += _attackPoint;
    // Doubling 2e11 would give 4e11, so the value stops at 3e11. A result of zero or less is set
    // to the limit too.
    if (_attackPoint > kMaxBossAttack || _attackPoint <= 0.0f) {
        _attackPoint = kMaxBossAttack;
    }
}

}  // namespace ff
