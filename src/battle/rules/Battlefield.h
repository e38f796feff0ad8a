// The two teams, and the rules that look at more than one fighter: who attacks next, and whom. It needs no scene; the
// dice, the skill table and whoever keeps the score come from the class that derives from it.
#pragma once

#include <cstdint>

#include "battle/rules/Fighter.h"
#include "engine/base/Random.h"

namespace ff {

class Battlefield {
public:
    static constexpr uint8_t kNobody = 255;

    Battlefield() = default;
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;
    virtual ~Battlefield();

    // --- The teams, each in the order of enlisting. The dead stay in them.

    void Enlist(Fighter& fighter);
    void Dismiss(Fighter& fighter);
    const Fighters& Side(bool isPlayer) const { return isPlayer ? _player : _enemy; }
    const Fighters& OwnSide(const Fighter& fighter) const { return Side(fighter.IsPlayer()); }
    const Fighters& OtherSide(const Fighter& fighter) const { return Side(!fighter.IsPlayer()); }
    // The players first.
    const Fighters& Everyone() const { return _everyone; }

    // True for an empty side too.
    bool CheckPlayerAllDead() const;
    bool CheckEnemyAllDead() const;
    bool CheckDeadHero(bool isPlayer) const;
    // These three look at the living only.
    bool CheckBuffHero(bool isPlayer) const;
    bool CheckDeBuffHero(bool isPlayer) const;
    // The index of the last one who is hurt, or kNobody.
    uint8_t GetHpLossHeroSlot(bool isPlayer) const;
    // False for a resurrection or a clearing skill that would find nobody to work on.
    bool HasUseFor(const Skill& skill, bool isPlayer) const;

    struct TeamHp {
        float hp = 0.0f;
        float maxHp = 0.0f;
    };
    TeamHp TotalHp(bool isPlayer) const;
    bool IsArenaTimeoutWin() const { return TotalHp(true).hp > TotalHp(false).hp; }

    // The largest multiple of ten that nobody's card level is below.
    int GetPlayerTeamBuffLevel() const;
    int GetEnemyTeamBuffLevel() const;
    bool IsPlayerAllAwakeHero() const;
    bool IsEnemyAllAwakeHero() const;

    void ResetPlayerAttackCount();
    // Leaves the dead as they are.
    void SetAllCharacterIdle();
    void AllWaitCharacter();
    // A follow-up hit is never a skill's last one, so it can leave its target standing without HP.
    void FellTheBeaten();

    // Whether a hit may ever be critical, or be dodged, in this battle: by a fighter's own chance, or by a skill of
    // one, or a follow-up of that skill, that raises it.
    bool MayStrikeCritical() const { return MayRoll(&Stats::_criticalRatio, SkillSubType::eSkill_CriticalUp); }
    bool MayDodge() const { return MayRoll(&Stats::_dodgeRatio, SkillSubType::eSkill_DodgeUp); }

    // --- Choosing (Targeting.cpp)

    // Possibly one who cannot act and loses the turn. Null on an empty field.
    Fighter* GetNormalAttacker();
    // Null when no opponent lives.
    Fighter* GetTargetCharacter(const Fighter& attacker);

    // Each of these replaces the attacker's targets.
    void SetEnemyAllTarget(Fighter& attacker);
    void SetTargetHpLossHero(Fighter& attacker, bool isSingleTarget);
    void SetTargetClearBuff(Fighter& attacker, bool isSingleTarget);
    void SetTargetClearDebuff(Fighter& attacker, bool isSingleTarget);
    void SetTargetResurrection(Fighter& attacker, bool isSingleTarget);

    // Draws from 1 to 99.
    bool RollAtMost(int highest) { return Dice().Range(1, 100) <= highest; }

    virtual Random& Dice() = 0;
    virtual RowPtr<Skill> FindSkill(int id) const = 0;
    // After a skill's last hit on a boss, with what the skill did to its HP: a negative number.
    virtual void AddBossDamage(float damage, int heroTID) = 0;
    // After every hit, heal and resurrection, in every kind of battle.
    virtual void ArenaUpdateHP(const Fighter& target) = 0;

    BattleType _battleType = eBattle_None;

private:
    bool MayRoll(int Stats::*chance, SkillSubType raisedBy) const;
    void AimAt(Fighter& attacker, Fighters candidates, bool isSingleTarget);
    void Regroup();

    Fighters _player;
    Fighters _enemy;
    Fighters _everyone;
};

}  // namespace ff
