// A fighter as it stands in the scene: its model, states, movements, missiles and effects, and its share of the battle
// screen. The rules are Fighter's. An action is carried by the model's clips; see CharacterAnimationEvent.
#pragma once

#include <map>
#include <ranges>

#include "battle/rules/Fighter.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace ff {

class BuffIcon;
class CharacterSkillState;
class CharacterState;
class ClipPlayer;
class HPBarUI;
class Missile;

class Character final : public Component, public Fighter {
public:
    Character();
    ~Character() override;

    // --- Set-up and growth (Character.cpp)

    // Once, after MeshObj has been set.
    void SetCardInfo(RowPtr<Hero> baseInfo, bool isEnemy, std::shared_ptr<CardInfo> info,
                     std::optional<ManagerInfo> managerInfo);
    // Derives every stat afresh from the tables.
    void ResetStats();
    // Takes the server's word for level and experience. True when that is a new level.
    bool SetProgress(int level, int exp);

    // --- Clips and movement (CharacterMotion.cpp)

    // By the short name, such as "idle". A clip that exists nowhere is skipped.
    void PlayAnimation(std::string_view name);
    bool IsPlayAnimation(std::string_view name) const;
    bool IsPlayAnimation() const;
    void StopAnimation();
    // The clip to play when the next move arrives.
    void SetNextAnimation(std::string_view name) { _nextAnimationName = name; }

    enum class Pace { kDash, kWarp };
    // To the marker in front of the first target.
    void MoveToTarget(Pace pace);
    // Does nothing for null.
    void MoveToPlace(const Object* place, Pace pace);
    // Dashes home and ends the action.
    void ReturnPositionStart();
    void LookAtFirstTarget();
    void BeginMarch();
    void EndMarch();
    // Cuts to a clip of the model's own camera, if it has one.
    void PlayCharacterCamera(std::string clip);

    // --- The course of an action (Character.cpp)

    void HitMoment();
    void EndAnimationEvent();
    // Whether a clip, a move or a missile is still under way. An action without any of them would never end.
    bool IsPerforming() const;
    void FinishStalledAction();

    // --- Effects and missiles (CharacterEffects.cpp)

    // Each gives the effect, or null when it has no row or no template.
    Object* CharacterAddEffect(EffectID id, bool attach);
    // A little nearer the camera, so that it is drawn in front of the unit.
    Object* CharacterAddEffectOnTop(EffectID id, bool attach);
    Object* CharacterAddEffectOnTime(EffectID id, bool attach, int frame);
    // Effects keep their own size, whoever shows them.
    void SetFxScale(Object& /*effect*/) {}

    // A missile that cannot be fired hits at once.
    void AddMissileTargetCharacter();
    void AddMissileTargetObject(std::string_view name);
    void RemoveMissile(Missile& missile);
    bool IsAllRemoveMissile() const;

    // --- On the screen (CharacterDisplay.cpp)

    // Over the unit's head, and the parent of the words of a critical hit or a dodge. None without a battle screen.
    HPBarUI* HpBar() const { return _hpBarUI.Get(); }
    void SetCharacterVisible(bool flag);
    void ShowHpBar();
    void HideHpBar();

    Handle<Object> MeshObj;
    // Where numbers float, missiles land and missiles start. A model without one has the unit's own object here.
    Handle<Object> TopBone;
    Handle<Object> HitBone;
    Handle<Object> ShotBone;
    Handle<Object> CameraTargetBone;
    Handle<Object> Obj_Exhaustion;
    // Its place in the line-up, in the world.
    Vec3 DefaultPos{0.0f};

private:
    void Update() override;
    void OnDestroyed() override;
    void OnStateChanged() override;
    void OnSkillStarting(int idx) override;
    CharacterSkillState& GetSkillState() const;
    void FindItems();
    void FindModelParts();
    void SetUpCamera();

    std::string ClipName(std::string_view name) const;
    Routine Move(Vec3 destination, float strength);
    Routine Approach(Vec3 destination, Pace pace);
    Routine ReturnHome();
    Routine PlayCamera(std::string clip);
    void PlayNextAnimation();
    void TurnAround();
    bool IsMoving() const;

    void ShowEffect(EffectID id) override { CharacterAddEffectOnTop(id, false); }
    void ShowTranscendence();
    void StartBuffLoop(const Skill& skill);
    void StopBuffLoop(const Skill& skill);
    void FireMissile(const Object* target);

    void OnHit(bool critical, bool dodged) override;
    void CreateDamageFont(int value, int attackCount) override;
    void OnResurrected() override;
    void OnBuffAdded(const BuffInfo& buff) override;
    void OnBuffRemoved(const BuffInfo& buff) override;
    void ShowApplyEffect(const Skill& skill) override;
    void CreateHpBar();
    void ShowHitLabel(std::string_view layout);
    void LevelUp();

    std::optional<ManagerInfo> _managerInfo;
    std::vector<WornItem> _itemList;

    std::map<CharacterStateType, std::unique_ptr<CharacterState>> _stateDic;
    CharacterState* _currentState = nullptr;
    // The current action has had a hit moment or fired a missile.
    bool _hasStruck = false;

    Handle<ClipPlayer> _animation;
    std::string _modelCode;
    std::string _nextAnimationName;
    Handle<ClipPlayer> _characterCameraAnimation;
    RoutineHandle playCameraRoutine;

    std::vector<Handle<Missile>> _missileList;
    std::map<EffectID, Handle<Object>> _buffEffectLoopList;

    Handle<HPBarUI> _hpBarUI;
    // By the serial of their entries.
    std::map<int, Handle<BuffIcon>> _buffIconList;
    // Not the battle's dice: where a label lands must not change the fight.
    Random _labelScatter{1};
};

// Every fighter of the BattleManager is a Character.
inline Character& AsCharacter(Fighter& fighter) {
    return static_cast<Character&>(fighter);
}

// A view of the team: for (Character& hero : Characters(manager.Side(true))).
inline auto Characters(const Fighters& team) {
    return team | std::views::transform([](Fighter* fighter) -> Character& { return AsCharacter(*fighter); });
}

}  // namespace ff
