/*
 * Keeps the lists of the two teams and answers questions that concern a whole side. Enlist and
 * Dismiss change a team and then rebuild the joined list through Regroup, so the three lists agree
 * whenever either returns. The fighters are not owned: the lists hold plain pointers, and each
 * listed fighter points back through _field, so a fighter has to be dismissed before it is
 * destroyed. The remaining methods read the fighters' HP, cards and buffs, or put them into
 * another state.
 */
#include "battle/rules/Battlefield.h"

#include <algorithm>

namespace ff {
namespace {

constexpr int kLevelsPerTeamBuff = 10;

int TeamBuffLevel(const Fighters& team) {
    // The search for the lowest card needs at least one element, so an empty team is answered
    // here.
    if (team.empty()) {
        return 0;
    }
    const Fighter* lowest = std::ranges::min(team, {}, [](const Fighter* fighter) { return fighter->_info->_level; });
    // The integer division drops the remainder before multiplying: 37 gives 3 and then 30, and
    // anything below 10 gives 0.
    return lowest->_info->_level / kLevelsPerTeamBuff * kLevelsPerTeamBuff;
}

bool AllAwake(const Fighters& team) {
    return std::ranges::all_of(team, [](const Fighter* fighter) { return fighter->_baseInfo->IsAwakeHero; });
}

bool AnyLiving(const Fighters& team, bool (Fighter::*test)() const) {
    return std::ranges::any_of(team,
                               [test](const Fighter* fighter) { return !fighter->IsDead() && (fighter->*test)(); });
}

}  // namespace

// Each Dismiss shortens _everyone through Regroup, which ends the loop, and clears _field, so
// fighters that outlive the battlefield do not point to it.
Battlefield::~Battlefield() {
    while (!_everyone.empty()) {
        Dismiss(*_everyone.back());
    }
}

// The old field is left before _field is set, because Dismiss ends by clearing that pointer. The
// side is read once, here, so it must be known before enlisting.
void Battlefield::Enlist(Fighter& fighter) {
    fighter.LeaveBattlefield();
    fighter._field = this;
    (fighter.IsPlayer() ? _player : _enemy).push_back(&fighter);
    Regroup();
}

// Erasing from both teams spares asking which side the fighter was on. The others then drop it
// from their targets, so that nobody goes on aiming at a fighter that may be about to disappear.
void Battlefield::Dismiss(Fighter& fighter) {
    std::erase(_player, &fighter);
    std::erase(_enemy, &fighter);
    Regroup();
    for (Fighter* other : _everyone) {
        std::erase(other->_targets, &fighter);
    }
    fighter.ClearTarget();
    fighter._field = nullptr;
}

void Battlefield::Regroup() {
    _everyone = _player;
    _everyone.insert(_everyone.end(), _enemy.begin(), _enemy.end());
}

// Looks at a skill and its two direct follow-ups, but not at follow-ups of those. The dead are
// counted too, since they stay in the teams.
bool Battlefield::MayRoll(int Stats::*chance, SkillSubType raisedBy) const {
    const auto raises = [raisedBy](const RowPtr<Skill>& skill) { return skill && skill->SubType == raisedBy; };
    const auto mayRaise = [&](const Fighter* fighter) {
        return std::ranges::any_of(fighter->Skills(), [&](const auto& entry) {
            const RowPtr<Skill>& skill = entry.second;
            return skill &&
                   (raises(skill) || raises(FindSkill(skill->SubSkillID_1)) || raises(FindSkill(skill->SubSkillID_2)));
        });
    };
    return std::ranges::any_of(_everyone, [&](const Fighter* fighter) { return fighter->*chance > 0; }) ||
           std::ranges::any_of(_everyone, mayRaise);
}

bool Battlefield::CheckPlayerAllDead() const {
    return std::ranges::all_of(_player, &Fighter::IsDead);
}

bool Battlefield::CheckEnemyAllDead() const {
    return std::ranges::all_of(_enemy, &Fighter::IsDead);
}

bool Battlefield::CheckDeadHero(bool isPlayer) const {
    return std::ranges::any_of(Side(isPlayer), &Fighter::IsDead);
}

bool Battlefield::CheckBuffHero(bool isPlayer) const {
    return AnyLiving(Side(isPlayer), &Fighter::IsInBuff);
}

bool Battlefield::CheckDeBuffHero(bool isPlayer) const {
    return AnyLiving(Side(isPlayer), &Fighter::IsInDeBuff);
}

// The result is an index into the side, not a battle position; the two differ when an earlier
// position is empty.
uint8_t Battlefield::GetHpLossHeroSlot(bool isPlayer) const {
    const Fighters& team = Side(isPlayer);
    uint8_t slot = kNobody;
    for (size_t index = 0; index < team.size(); ++index) {
        if (!team[index]->IsDead() && team[index]->_hp < team[index]->_maxHp) {
            slot = static_cast<uint8_t>(index);
        }
    }
    return slot;
}

// isPlayer names the caster's side. Clearing buffs needs a buffed opponent, while the other two
// cases look among the caster's own team.
bool Battlefield::HasUseFor(const Skill& skill, bool isPlayer) const {
    switch (skill.Type) {
        case SkillType::eSkill_ClearBuff:
            return CheckBuffHero(!isPlayer);
        case SkillType::eSkill_ClearDeBuff:
            return CheckDeBuffHero(isPlayer);
        case SkillType::eSkill_Resurrection:
            return CheckDeadHero(isPlayer);
        default:
            return true;
    }
}

// The dead are included, so maxHp does not shrink as fighters fall.
Battlefield::TeamHp Battlefield::TotalHp(bool isPlayer) const {
    TeamHp total;
    for (const Fighter* fighter : Side(isPlayer)) {
        total.hp += static_cast<float>(fighter->_hp);
        total.maxHp += static_cast<float>(fighter->_maxHp);
    }
    return total;
}

int Battlefield::GetPlayerTeamBuffLevel() const {
    return TeamBuffLevel(_player);
}

int Battlefield::GetEnemyTeamBuffLevel() const {
    return TeamBuffLevel(_enemy);
}

bool Battlefield::IsPlayerAllAwakeHero() const {
    return AllAwake(_player);
}

bool Battlefield::IsEnemyAllAwakeHero() const {
    return AllAwake(_enemy);
}

void Battlefield::ResetPlayerAttackCount() {
    for (Fighter* fighter : _player) {
        fighter->ResetAttackSpeed();
    }
}

void Battlefield::SetAllCharacterIdle() {
    for (Fighter* fighter : _everyone) {
        if (!fighter->IsDead()) {
            fighter->ChangeState(CharacterStateType::eIdle);
        }
    }
}

// Unlike SetAllCharacterIdle, this moves the dead as well.
void Battlefield::AllWaitCharacter() {
    for (Fighter* fighter : _everyone) {
        fighter->ChangeState(CharacterStateType::eWait);
    }
}

void Battlefield::FellTheBeaten() {
    for (Fighter* fighter : _everyone) {
        // Skipping those already dead keeps them from entering the death state a second time.
        if (fighter->_hp <= 0 && !fighter->IsDead()) {
            fighter->ChangeState(CharacterStateType::eDead);
        }
    }
}

}  // namespace ff
