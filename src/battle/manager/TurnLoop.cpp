// Each frame of a battle: the clocks, the entrances, and the start of at most one action.
#include "battle/hud/BattleUI.h"
#include "battle/hud/SkillSlotPanel.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/BattleStage.h"
#include "battle/rules/SkillChoice.h"
#include "battle/unit/Character.h"
#include "core/time/TimeManager.h"
#include "core/util/Constants.h"
#include "engine/scene/Time.h"
#include "screens/battle/BattleKinds.h"

namespace ff {
namespace {

using enum BattleManager::BattleState;

constexpr float kPauseSeconds = 1.0f;
constexpr float kEnemySkillSeconds = 10.0f;
// RollAtMost draws from 1 to 99, so this gives the enemy 50 chances in 99.
constexpr int kEnemyGoesFirstRoll = 50;

constexpr double kPowerUpRealSeconds = 30.0;
constexpr double kEnragedPowerUpRealSeconds = 10.0;
constexpr float kEnragingDamage = 30000.0f;

// False for an empty team, so an entrance with nobody in it is over at once.
bool IsEntering(const Fighters& team) {
    return std::ranges::any_of(team, [](const Fighter* unit) { return unit->IsInState(CharacterStateType::eShow); });
}

// A true result also means that the panel exists; TryPlayerSkill dereferences it on that ground.
bool IsPlayerSkillWaiting() {
    const SkillSlotPanel* panel = SkillSlotPanel::Instance;
    return panel && panel->GetUseSkillWaitIdx() != -1 && panel->IsUseSelectUseSkill();
}

}  // namespace

void BattleManager::Update() {
    if (!_bBattleStart) {
        return;
    }
    // Runs during entrances and animations as well, so an enemy skill may already be due when the
    // first turn comes.
    _enemyCoolTime += Time::Delta();
    if (KindOf(_battleType).timed && _arenaTimer > 0.0f) {
        CountArenaTime();
    }

    // One branch runs per frame, so a state entered here is first acted on in the next frame.
    if (_state == kPlayerShow && !IsAllPlayerShowState()) {
        ChangeBattleState(kBattleStageMove);
    } else if (_state == kEnemyShow && !IsAllEnemyShowState()) {
        ChangeBattleState(kPlayBattle);
    } else if (_state == kPlayBattle) {
        PowerUpWorldBoss();
        _waitPlayBattle += Time::Delta();
        if (_waitPlayBattle > kPauseSeconds) {
            TakeTurn();
        }
    } else if (_state == kWaitAnimation && _actor && !_actor->IsPerforming()) {
        // The actor has stopped performing while the battle still waits for it. No other branch
        // here deals with kWaitAnimation.
        _actor->FinishStalledAction();
    }
}

bool BattleManager::IsAllPlayerShowState() const {
    return IsEntering(Side(true));
}

bool BattleManager::IsAllEnemyShowState() const {
    return IsEntering(Side(false));
}

void BattleManager::CountArenaTime() {
    // Stopping at exactly zero makes the ending below run once, because Update calls this only
    // while the timer is above zero.
    _arenaTimer = std::max(_arenaTimer - Time::Delta(), 0.0f);
    const int seconds = static_cast<int>(_arenaTimer);
    // The display changes only with the whole second: going from 12.9 to 12.1 sends nothing, going
    // on to 11.9 sends 11.
    if (std::exchange(_lastArenaUpdateTime, seconds) != seconds && BattleUI::Instance) {
        BattleUI::Instance->UpdateArenaTime(seconds);
    }
    if (_arenaTimer > 0.0f) {
        return;
    }

    // Time may run out in the middle of a skill, whose clips then never get to tidy up.
    SetAllCharacterIdle();
    _stage->RestoreView(Everyone());
    TimeManager::OffAwakeHeroSkill();
    // The player must have strictly more HP left in total; a tie is a loss.
    if (IsArenaTimeoutWin()) {
        Send_C2S_StepClear();
    } else {
        Send_ArenaBattleFail();
    }
}

void BattleManager::PowerUpWorldBoss() {
    // The interval is chosen anew on each call. If the damage reaches 30000 when 12 seconds have
    // passed since the last power-up, the limit falls from 30 to 10 and the next one is due
    // immediately.
    const double interval = _bossDamege >= kEnragingDamage ? kEnragedPowerUpRealSeconds : kPowerUpRealSeconds;
    if (_battleType != eBattle_Boss || Time::RealNow() - _worldBossPowerUpTimer <= interval) {
        return;
    }
    _worldBossPowerUpTimer = Time::RealNow();
    if (!Side(false).empty()) {
        Side(false).front()->BossPowerUp();
    }
    if (BattleUI::Instance) {
        BattleUI::Instance->ShowBossPowerUp();
    }
}

// The enemies are checked first, so if both sides are dead the player wins. After that at most one
// action starts, with an enemy skill tried before a player's skill and a normal attack last.
void BattleManager::TakeTurn() {
    if (CheckEnemyAllDead()) {
        Win();
    } else if (CheckPlayerAllDead()) {
        Lose();
    } else if (!TryEnemySkill() && !TryPlayerSkill()) {
        TryNormalAttack();
    }
}

// If nothing can be chosen, the earlier choice stays in place, which is why TryEnemySkill has to
// check it again.
void BattleManager::UpdateAutoAI() {
    if (const std::optional<ReadySkill> pick = ChooseSkill(*this, ReadySkillsOf(Side(false)))) {
        _enemyCaster = &AsCharacter(*pick->caster);
        _enemyUseSkillIdx = pick->skillIdx;
    }
}

// True when this has used up the frame.
bool BattleManager::TryEnemySkill() {
    if (_enemyCoolTime < kEnemySkillSeconds) {
        return false;
    }
    UpdateAutoAI();
    if (!_enemyCaster) {
        return false;
    }

    // An earlier frame's choice may have been overtaken by events.
    if (_enemyCaster->IsStun() || _enemyCaster->IsSilence()) {
        _enemyCaster = nullptr;
        // The cooldown is not reset, so the next turn can choose another caster straight away.
        return true;
    }
    if (!_enemyCaster->IsUseSkill(_enemyUseSkillIdx)) {
        return false;
    }
    if (_enemyCaster->IsDead()) {
        _enemyCaster = nullptr;
        UpdateAutoAI();
    }
    if (!IsEnemySkillTurn() || !_enemyCaster) {
        return false;
    }

    // The caster is cleared as the skill starts, so the next enemy skill needs a fresh choice.
    StartSkill(*std::exchange(_enemyCaster, nullptr), _enemyUseSkillIdx);
    _enemyCoolTime = 0.0f;
    return true;
}

// After a player's skill the enemy may go; after an enemy skill it may go again only if no player
// skill is waiting. Before the first skill of the battle the dice decide, and they are rolled anew
// each time this is asked.
bool BattleManager::IsEnemySkillTurn() {
    if (_lastSkillTurn == LastSkillTurn::kNone) {
        return RollAtMost(kEnemyGoesFirstRoll);
    }
    return _lastSkillTurn == LastSkillTurn::kPlayer || !IsPlayerSkillWaiting();
}

bool BattleManager::TryPlayerSkill() {
    if (!IsPlayerSkillWaiting()) {
        return false;
    }
    SkillSlotPanel& panel = *SkillSlotPanel::Instance;
    Character* caster = panel.GetUseSkillOwner();
    if (!caster) {
        return false;
    }
    // The remainder turns the panel's index into the caster's own skill index, from 0 to
    // kMaxActiveSkill - 1.
    StartSkill(*caster, panel.GetUseSkillWaitIdx() % ClientConst::kMaxActiveSkill);
    panel.UseSkill();
    return true;
}

// A turn that is lost costs only this frame, not another pause.
void BattleManager::TryNormalAttack() {
    // Null only on an empty field, which TakeTurn has ruled out: an empty side counts as all dead
    // and ends the battle before this.
    Fighter& attacker = *GetNormalAttacker();
    // Asked before the turn is passed, so that what changes in NextNormalAttackSpeed does not
    // alter the answer for this turn.
    const bool canAttack = attacker.CanAttack();
    attacker.NextNormalAttackSpeed();
    // Passing the turn can be its death.
    if (canAttack && !attacker.IsDead() && attacker.StateType()) {
        StartAttack(attacker);
    }
}

void BattleManager::StartAttack(Fighter& attacker) {
    Aim(attacker);
    attacker.ChangeState(CharacterStateType::eAttack);
    AwaitAction(attacker);
}

void BattleManager::StartSkill(Fighter& caster, int idx) {
    Aim(caster);
    caster.UseSkill(idx);
    // Only skills are recorded, so normal attacks in between do not affect whose skill comes next
    // in IsEnemySkillTurn.
    _lastSkillTurn = caster.IsPlayer() ? LastSkillTurn::kPlayer : LastSkillTurn::kEnemy;
    AwaitAction(caster);
}

void BattleManager::Aim(Fighter& attacker) {
    if (Fighter* target = GetTargetCharacter(attacker)) {
        attacker.AddTarget(target);
    }
}

// Hands the battle over to one actor. Update starts no further turn until _state is back at
// kPlayBattle.
void BattleManager::AwaitAction(Fighter& actor) {
    _actor = &AsCharacter(actor);
    _state = kWaitAnimation;
}

}  // namespace ff
