/*
 * Gives a unit its clip and behaviour in each state: Execute starts the clip on entry, and Update
 * watches frame by frame for the moment to move on. MakeCharacterStates builds one object per
 * state for a unit, so members such as the run-in tween and the skill's clip name last from one
 * entry to the next. The damaged and show states leave by themselves through ChangeState, while
 * actions with missiles finish through EndAnimationEvent. Idle, dead, hidden and stunned units
 * wait for a change from outside.
 */
#include "battle/unit/CharacterStates.h"

#include "battle/hud/BattleUI.h"
#include "battle/manager/BattleManager.h"
#include "battle/unit/Character.h"
#include "core/tables/CharacterAnimationName.h"
#include "engine/anim/Tween.h"

namespace ff {
namespace {

using enum CharacterStateType;

constexpr float kRunInDistance = 7.0f;
constexpr float kRunInSeconds = 1.0f;

class CharacterIdleState final : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Execute() override {
        // Heroes who have run in go straight on into the march.
        const bool keepsRunning =
            _characterObj.IsPlayer() && BattleManager::Instance->IsBattleState(BattleManager::BattleState::kPlayerShow);
        // A dead unit gets no idle clip, so entering this state cannot stand a body up again.
        if (!_characterObj.IsDead() && !keepsRunning) {
            _characterObj.PlayAnimation(CharacterAnimationName::Idle);
        }
    }
};

class CharacterAttackState final : public CharacterActionState {
public:
    using CharacterActionState::CharacterActionState;

    void Execute() override {
        _characterObj.PlayAnimation(CharacterAnimationName::NormalAttackStart);
        const RowPtr<Skill> attack = _characterObj.CurrentSkill();
        if (attack && attack->IsMissile) {
            _characterObj.LookAtFirstTarget();
        }
    }
};

class CharacterDamagedState final : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Execute() override {
        // Stopped first, so that each hit of a flurry starts the flinch over.
        _characterObj.StopAnimation();
        _characterObj.PlayAnimation(CharacterAnimationName::Damaged);
    }

    void Update() override {
        // The end of the flinch is found by polling. The death test keeps a killed unit from being
        // sent on to idle or stun once the clip is over.
        if (!_characterObj.IsPlayAnimation(CharacterAnimationName::Damaged) && !_characterObj.IsDead()) {
            _characterObj.ChangeState(_characterObj.IsStun() ? eStun : eIdle);
        }
    }
};

class CharacterDeadState final : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Execute() override {
        if (_characterObj.IsEnemy() && BattleUI::Instance) {
            BattleUI::Instance->SetBattleStep2();
        }
        _characterObj.PlayAnimation(CharacterAnimationName::Die);
        _characterObj.HideHpBar();
        if (_characterObj.Obj_Exhaustion) {
            _characterObj.Obj_Exhaustion->SetActive(false);
        }
    }
};

class CharacterHideState final : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Execute() override {
        _characterObj.Owner().SetActive(false);
        _characterObj.HideHpBar();
    }
};

// A boss appears where it stands; everyone else runs in from behind.
class CharacterShowState final : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Execute() override {
        Object& object = _characterObj.Owner();
        // Read before the unit is set back, because it is both the end of the run-in and the place
        // that later dashes return to.
        _characterObj.DefaultPos = object.Position();
        object.SetActive(true);
        if (_characterObj._baseInfo->IsBoss) {
            _characterObj.PlayAnimation(CharacterAnimationName::Appear);
        } else {
            // With DefaultPos at (0, 0, 0) and Forward at (0, 0, 1), the unit starts at (0, 0, -7)
            // and covers the 7 units in one second.
            object.SetPosition(_characterObj.DefaultPos - object.Forward() * kRunInDistance);
            _tweenPosition = &PositionTween::BeginInWorld(object, kRunInSeconds, _characterObj.DefaultPos);
            _tweenPosition->gameTime = true;
            _characterObj.PlayAnimation(CharacterAnimationName::Run);
        }
        _characterObj.ShowHpBar();
    }

    void Update() override {
        // The tween is set on the run-in alone, so a boss is timed by its Appear clip instead. If
        // a runner's handle is empty, the Appear test is false and the entry ends too.
        const bool isEntering = _tweenPosition ? _tweenPosition->IsPlaying()
                                               : _characterObj.IsPlayAnimation(CharacterAnimationName::Appear);
        if (!isEntering) {
            _characterObj.ChangeState(eIdle);
        }
    }

private:
    Handle<PositionTween> _tweenPosition;
};

class CharacterStunState final : public CharacterState {
public:
    using CharacterState::CharacterState;

    void Execute() override { _characterObj.PlayAnimation(CharacterAnimationName::Stun); }
};

}  // namespace

void CharacterActionState::Update() {
    const RowPtr<Skill> skill = _characterObj.CurrentSkill();
    if (!skill || !skill->IsMissile) {
        return;
    }
    // Both tests are needed. With a Count of 3, having no missile left at an _attackCount of 2
    // does not end the action, and neither does reaching 3 while a missile is still on its way.
    if (_characterObj._attackCount == skill->Count && _characterObj.IsAllRemoveMissile()) {
        _characterObj.EndAnimationEvent();
    } else if (!_characterObj.IsPlayAnimation()) {
        // The clip has run out before the missiles are done, so the unit idles on screen while its
        // state stays the same.
        _characterObj.PlayAnimation(CharacterAnimationName::Idle);
    }
}

void CharacterSkillState::SetSkillAni(int skillNumber) {
    // Skills count from 0 but their clips from 1: skill 0 plays "skill1_start" and skill 2 plays
    // "skill3_start".
    _skillAniName = fmt::format("skill{}_start", skillNumber + 1);
    // The turn happens here and not on entry, so the first target has to be set before this call.
    if (_characterObj._skillList.at(skillNumber)->IsMissile) {
        _characterObj.LookAtFirstTarget();
    }
}

void CharacterSkillState::Execute() {
    _characterObj.PlayAnimation(_skillAniName);
}

// The states hold a reference to the unit, so the map must not outlive it.
std::map<CharacterStateType, std::unique_ptr<CharacterState>> MakeCharacterStates(Character& unit) {
    std::map<CharacterStateType, std::unique_ptr<CharacterState>> states;
    states[eIdle] = std::make_unique<CharacterIdleState>(unit);
    states[eAttack] = std::make_unique<CharacterAttackState>(unit);
    states[eSkill] = std::make_unique<CharacterSkillState>(unit);
    states[eDamaged] = std::make_unique<CharacterDamagedState>(unit);
    states[eDead] = std::make_unique<CharacterDeadState>(unit);
    states[eHide] = std::make_unique<CharacterHideState>(unit);
    states[eShow] = std::make_unique<CharacterShowState>(unit);
    states[eStun] = std::make_unique<CharacterStunState>(unit);
    return states;
}

}  // namespace ff
