// Who attacks next, and whom an attack or a skill is aimed at.
#include <algorithm>

#include "battle/rules/Battlefield.h"

namespace ff {
namespace {

constexpr int kTieRoll = 50;
constexpr int kWanderRoll = 10;
constexpr int kLaterCandidatePercent = 50;

// Filters a copy, so the side's own list is untouched. The order of those who remain is kept, and
// GetTargetCharacter depends on that order.
Fighters Where(Fighters team, bool (Fighter::*test)() const) {
    std::erase_if(team, [test](const Fighter* fighter) { return !(fighter->*test)(); });
    return team;
}

Fighters Living(Fighters team) {
    std::erase_if(team, [](const Fighter* fighter) { return fighter->IsDead(); });
    return team;
}

}  // namespace

Fighter* Battlefield::GetNormalAttacker() {
    Fighter* next = nullptr;
    float soonest = 0.0f;
    for (Fighter* fighter : _everyone) {
        const float value = fighter->GetAttackSpeed();
        // On equal values the later fighter takes over about half the time, so a tie isn't settled
        // by list order alone.
        if (!next || value < soonest || (value == soonest && RollAtMost(kTieRoll))) {
            next = fighter;
            soonest = value;
        }
    }
    return next;
}

// Left to itself an attacker mostly goes for the first opponent, which is what makes the front row a front row.
Fighter* Battlefield::GetTargetCharacter(const Fighter& attacker) {
    // Rolled once per call, so that all candidates are compared by the same rule.
    const bool seeksWeakest = attacker.IsJudgment();
    const auto prefers = [&](const Fighter& candidate, const Fighter& pick) {
        if (!seeksWeakest) {
            return RollAtMost(kWanderRoll);
        }
        // Compares absolute HP: 300 of 1000 is preferred to 400 of 400.
        return candidate._hp < pick._hp || (candidate._hp == pick._hp && RollAtMost(kTieRoll));
    };

    Fighter* pick = nullptr;
    for (Fighter* candidate : Living(OtherSide(attacker))) {
        // A provoking opponent overrides both rules, and the first one in the list wins. With
        // nobody alive on the other side the result is null.
        if (candidate->IsProvoke()) {
            return candidate;
        }
        if (!pick || prefers(*candidate, *pick)) {
            pick = candidate;
        }
    }
    return pick;
}

void Battlefield::SetEnemyAllTarget(Fighter& attacker) {
    attacker._targets = Living(OtherSide(attacker));
}

void Battlefield::SetTargetHpLossHero(Fighter& attacker, bool isSingleTarget) {
    attacker._targets = Living(OwnSide(attacker));
    if (isSingleTarget && !attacker._targets.empty()) {
        // Goes by the ratio and not by the amount: 300 of 1000 comes before 200 of 400. On a tie
        // the first in the list is healed.
        attacker._targets = {*std::ranges::min_element(attacker._targets, {}, &Fighter::HpRatio)};
    }
}

void Battlefield::SetTargetClearBuff(Fighter& attacker, bool isSingleTarget) {
    AimAt(attacker, Where(Living(OtherSide(attacker)), &Fighter::IsInBuff), isSingleTarget);
}

void Battlefield::SetTargetClearDebuff(Fighter& attacker, bool isSingleTarget) {
    AimAt(attacker, Where(Living(OwnSide(attacker)), &Fighter::IsInDeBuff), isSingleTarget);
}

void Battlefield::SetTargetResurrection(Fighter& attacker, bool isSingleTarget) {
    // The one selection that skips Living, since it is looking for the dead.
    AimAt(attacker, Where(OwnSide(attacker), &Fighter::IsDead), isSingleTarget);
}

void Battlefield::AimAt(Fighter& attacker, Fighters candidates, bool isSingleTarget) {
    // An empty result is stored too, so the caster ends up without targets and doesn't keep old
    // ones.
    if (!isSingleTarget || candidates.empty()) {
        attacker._targets = std::move(candidates);
        return;
    }
    Fighter* pick = nullptr;
    for (Fighter* candidate : candidates) {
        // The first candidate is taken without a roll and a later one replaces it about half the
        // time. Of three, the last is picked in roughly half the cases and the others in a quarter
        // each.
        if (!pick || Dice().Range(0, 100) < kLaterCandidatePercent) {
            pick = candidate;
        }
    }
    attacker._targets = {pick};
}

}  // namespace ff
