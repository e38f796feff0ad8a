/*
 * Turns the events raised by a model's clips into calls on the unit, the battle stage and the
 * managers of battle, sound and time. Many handlers go through Tell, which drops the event when no
 * unit is set; those that work on the stage look for it, or for one of its permission flags,
 * first. Place resolves "own" and "opposing" from the unit's point of view, so the same clip
 * serves both sides. Text arguments are split at commas and parsed, and a number or effect name
 * that cannot be parsed has no effect.
 */
#include "battle/unit/CharacterAnimationEvent.h"

#include "battle/hud/BattleUI.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/BattleStage.h"
#include "core/data/TableQueries.h"
#include "core/display/ModelAssets.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"

namespace ff {
namespace {

using Pace = Character::Pace;

// Null without a battle manager.
BattleStage* CurrentStage() {
    return BattleManager::Instance ? &BattleManager::Instance->Stage() : nullptr;
}

// Takes a pointer to a member, so that one test serves all the permission flags of the stage. It
// is false without a stage, so after a true answer CurrentStage() can be used without another
// check.
bool StageAllows(bool BattleStage::*flag) {
    return CurrentStage() && CurrentStage()->*flag;
}

Object* TeamRoot() {
    return CurrentStage() ? CurrentStage()->_teamRoot.Get() : nullptr;
}

// An unknown name gives null, just as a missing row does, so callers have one case to test.
RowPtr<EffectInfo> EffectNamed(std::string_view name) {
    const std::optional<EffectID> id = ParseEnum<EffectID>(name);
    return id ? EffectInfoTable::GetPropertyFromEffectID(*id) : nullptr;
}

void PutEffectUnder(Object* parent, const EffectInfo& row) {
    // The parent is null when the place has no object of the wanted name; the effect is then left
    // out.
    if (const Asset file = EffectTemplate(row); file && parent) {
        AttachEffect(file, *parent);
    }
}

// The stage is used unchecked because callers either take the target from the stage or have asked
// StageAllows before. A new caller has to keep to that. Both numbers must parse, or the camera
// stays as it is.
void AimCamera(Object* target, std::string_view zoomText, std::string_view timeText) {
    const std::optional<float> zoom = ParseNumber<float>(zoomText);
    const std::optional<float> time = ParseNumber<float>(timeText);
    if (target && zoom && time) {
        CurrentStage()->SetCameraTarget(target, *zoom, *time);
    }
}

}  // namespace

REGISTER_COMPONENT(CharacterAnimationEvent);

// The arguments are worked out before the unit is tested. Whatever a handler passes, such as
// Place() or TeamRoot(), must therefore cope with a missing unit or stage by itself.
template <class Method, class... Args>
void CharacterAnimationEvent::Tell(Method method, const Args&... arguments) {
    if (Character* unit = _characterObj) {
        (unit->*method)(arguments...);
    }
}

// PlaceOf takes true for the player's side. For a player's unit kOwn gives true == true, hence the
// player's place, and kOpposing gives false. For an enemy kOwn gives false == true, hence the
// enemy's place, and kOpposing gives false == false, the player's. A unit is taken to imply a
// stage, which is not checked.
Object* CharacterAnimationEvent::Place(Whose side) const {
    return _characterObj ? CurrentStage()->PlaceOf(_characterObj->IsPlayer() == (side == Whose::kOwn)) : nullptr;
}

// --- The course of an action

void CharacterAnimationEvent::Evetn_PlayAnimation(Text clip) {
    Tell(&Character::PlayAnimation, clip);
}

void CharacterAnimationEvent::NextAnimation(Text clip) {
    Tell(&Character::SetNextAnimation, clip);
}

void CharacterAnimationEvent::SkillAttacked() {
    if (!_characterObj) {
        return;
    }
    // The blow lands before the arena screen moves to its next step. The unit was checked above,
    // and its presence also vouches for the BattleManager used below.
    _characterObj->HitMoment();
    if (BattleManager::Instance->_battleType == eBattle_Arena && BattleUI::Instance) {
        BattleUI::Instance->SetBattleStep2();
    }
}

void CharacterAnimationEvent::EndAnimationEvent() {
    Tell(&Character::EndAnimationEvent);
}

void CharacterAnimationEvent::LookAtTarget() {
    Tell(&Character::LookAtFirstTarget);
}

void CharacterAnimationEvent::MissileTargetCharacter() {
    Tell(&Character::AddMissileTargetCharacter);
}

void CharacterAnimationEvent::MissileTargetObject(Text objectName) {
    Tell(&Character::AddMissileTargetObject, objectName);
}

// --- Movement

void CharacterAnimationEvent::MoveToNormalAttack() {
    Tell(&Character::MoveToTarget, Pace::kDash);
}

void CharacterAnimationEvent::WarpToTarget() {
    Tell(&Character::MoveToTarget, Pace::kWarp);
}

void CharacterAnimationEvent::ReturnPosition() {
    Tell(&Character::ReturnPositionStart);
}

void CharacterAnimationEvent::Evt_MoveToEnemyCenter() {
    Tell(&Character::MoveToPlace, Place(Whose::kOpposing), Pace::kDash);
}

void CharacterAnimationEvent::Evt_WarpToEnemyCenter() {
    Tell(&Character::MoveToPlace, Place(Whose::kOpposing), Pace::kWarp);
}

void CharacterAnimationEvent::Evt_MoveToBattleRoot() {
    // The team root belongs to neither side, so the move has the same goal for heroes and enemies.
    // It is null without a stage, and MoveToPlace then does nothing.
    Tell(&Character::MoveToPlace, TeamRoot(), Pace::kDash);
}

void CharacterAnimationEvent::Evt_WarpToBattleRoot() {
    Tell(&Character::MoveToPlace, TeamRoot(), Pace::kWarp);
}

// The place of the unit's own side: an enemy that raises this goes to the enemy's place, not to
// the player's.
void CharacterAnimationEvent::Evt_MoveToPlayerTeamRoot() {
    Tell(&Character::MoveToPlace, Place(Whose::kOwn), Pace::kDash);
}

void CharacterAnimationEvent::Evt_WarpToPlayerTeamRoot() {
    Tell(&Character::MoveToPlace, Place(Whose::kOwn), Pace::kWarp);
}

// --- Effects and sound

void CharacterAnimationEvent::AddEffect(int effectID) {
    // With a unit the effect is always free, whatever the row says. Without one, as on a model in
    // a screen, it appears at the model's own object and the row decides whether it is attached.
    if (_characterObj) {
        _characterObj->CharacterAddEffect(EffectID{effectID}, false);
    } else if (const RowPtr<EffectInfo> row = EffectInfoTable::GetPropertyFromEffectID(EffectID{effectID})) {
        SpawnEffect(row.get(), Owner(), row->attach);
    }
}

void CharacterAnimationEvent::AddAttachEffect(int effectID) {
    Tell(&Character::CharacterAddEffect, EffectID{effectID}, true);
}

void CharacterAnimationEvent::AddEffectOnTop(int effectID) {
    Tell(&Character::CharacterAddEffectOnTop, EffectID{effectID}, false);
}

void CharacterAnimationEvent::AddAttachEffectOnTop(int effectID) {
    Tell(&Character::CharacterAddEffectOnTop, EffectID{effectID}, true);
}

void CharacterAnimationEvent::AddEffectFromString(Text effectName) {
    if (const std::optional<EffectID> id = ParseEnum<EffectID>(effectName)) {
        // Goes through AddEffect, so an effect given by name also works without a unit.
        AddEffect(static_cast<int>(*id));
    }
}

void CharacterAnimationEvent::AddEffectToEnemyPlace(Text effectName) {
    AddEffectToPlace(Whose::kOpposing, effectName);
}

void CharacterAnimationEvent::AddEffectToOwnerTeamPlace(Text effectName) {
    AddEffectToPlace(Whose::kOwn, effectName);
}

void CharacterAnimationEvent::AddEffectToPlace(Whose side, Text effectName) {
    const RowPtr<EffectInfo> row = EffectNamed(effectName);
    if (Object* place = Place(side); place && row) {
        // The row's Bone is looked up under the place of the whole side, not on a model.
        PutEffectUnder(place->Find(row->Bone), *row);
    }
}

void CharacterAnimationEvent::AddEffectToTeamRoot(Text effectName) {
    if (const RowPtr<EffectInfo> row = EffectNamed(effectName)) {
        // Put directly under the root; the row's Bone plays no part here.
        PutEffectUnder(TeamRoot(), *row);
    }
}

void CharacterAnimationEvent::PlaySound(Text soundName) {
    SoundManager::Instance->PlaySound(soundName);
}

// --- Cameras and time

bool CharacterAnimationEvent::HasParts(const std::vector<std::string_view>& parts, size_t count,
                                       std::string_view event) const {
    if (parts.size() != count) {
        Log::Error("{} animation event error ObjectName[{}]", event, Owner().Name());
    }
    return parts.size() == count;
}

void CharacterAnimationEvent::SetCameraTargetThis(Text zoom_time) {
    if (!_characterObj || !StageAllows(&BattleStage::IsSetCameraTargetThisEnable)) {
        return;
    }
    if (const auto parts = Split(zoom_time, ','); HasParts(parts, 2, "SetCameraTargetThis")) {
        const Character& unit = *_characterObj;
        // A model without a camera target is framed by its hit bone, which FindModelParts never
        // leaves empty.
        AimCamera(unit.CameraTargetBone ? unit.CameraTargetBone : unit.HitBone, parts[0], parts[1]);
    }
}

void CharacterAnimationEvent::SetCameraTargetCenter(Text zoom_time) {
    // "6,0.5" aims at the team root with a zoom of 6 and a time of 0.5. Neither a unit nor a
    // permission flag is asked for.
    if (const auto parts = Split(zoom_time, ','); HasParts(parts, 2, "SetCameraTargetCenter")) {
        AimCamera(TeamRoot(), parts[0], parts[1]);
    }
}

void CharacterAnimationEvent::SetCameraTargetEnemyPlaceObject(Text objectname_zoom_time) {
    // The parts are views into the event's text, so they must not be kept beyond this call.
    const auto parts = Split(objectname_zoom_time, ',');
    if (_characterObj && HasParts(parts, 3, "SetCameraTargetEnemyPlaceObject")) {
        AimCameraInPlace(Whose::kOpposing, parts);
    }
}

void CharacterAnimationEvent::SetCameraTargetOwnerTeamPlaceObject(Text objectname_zoom_time) {
    const auto parts = Split(objectname_zoom_time, ',');
    // More lenient than the opposing side's event: parts after the third are ignored, and with
    // fewer than three the camera goes back to the centre at the default zoom instead of an error
    // being logged.
    if (parts.size() >= 3) {
        AimCameraInPlace(Whose::kOwn, parts);
    } else if (_characterObj) {
        CurrentStage()->SetCameraTargetCenter(BattleStage::kDefaultZoom, 1.0f);
    }
}

// Reads three parts without checking, so callers must have made sure of them. They are the
// object's name under the place, the zoom and the time.
void CharacterAnimationEvent::AimCameraInPlace(Whose side, const std::vector<std::string_view>& parts) {
    if (Object* place = Place(side)) {
        AimCamera(place->Find(parts[0]), parts[1], parts[2]);
    }
}

void CharacterAnimationEvent::PlayCharacterCameraAni(Text clip) {
    if (_characterObj) {
        // Enemies use a camera clip of their own, named with a suffix: "Skill1" becomes
        // "Skill1_R".
        _characterObj->PlayCharacterCamera(_characterObj->IsEnemy() ? clip + "_R" : clip);
    }
}

void CharacterAnimationEvent::PlayCameraAni(Text clip) {
    // The clip plays on the stage's camera and not on the unit's. The unit is tested only so that
    // a model outside battle leaves that camera alone.
    if (_characterObj) {
        BattleStage::PlayCameraClip(clip);
    }
}

void CharacterAnimationEvent::CameraBlandingOn() {
    if (CurrentStage()) {
        CurrentStage()->SetCameraBlanding(true);
    }
}

void CharacterAnimationEvent::CameraBlandingOff() {
    if (CurrentStage()) {
        CurrentStage()->SetCameraBlanding(false);
    }
}

void CharacterAnimationEvent::SetTimeScale(float scale) {
    // While the stage does not allow it, a clip can neither slow time down nor restore it.
    if (StageAllows(&BattleStage::IsTimeScaleEnable)) {
        TimeManager::SetAnimationTimeScale(scale);
    }
}

// --- Showing and hiding

void CharacterAnimationEvent::ShowBG() {
    if (StageAllows(&BattleStage::IsBGVisibleEnable)) {
        CurrentStage()->SetBGVisible(true);
    }
}

void CharacterAnimationEvent::HideBG() {
    if (StageAllows(&BattleStage::IsBGVisibleEnable)) {
        CurrentStage()->SetBGVisible(false);
    }
}

void CharacterAnimationEvent::MyTeamShow() {
    SetTeamVisible(Whose::kOwn, true);
}

void CharacterAnimationEvent::MyTeamHide() {
    SetTeamVisible(Whose::kOwn, false);
}

void CharacterAnimationEvent::EnemyTeamShow() {
    SetTeamVisible(Whose::kOpposing, true);
}

void CharacterAnimationEvent::EnemyTeamHide() {
    SetTeamVisible(Whose::kOpposing, false);
}

void CharacterAnimationEvent::EnemyTeamHideWithOutTargets() {
    if (_characterObj) {
        // Unlike SetTeamVisible, this asks no permission flag of the stage.
        BattleManager::Instance->SetEnemyTeamHideWithOutTarget(*_characterObj);
    }
}

void CharacterAnimationEvent::MyTeamHideWithOutTargets() {
    if (_characterObj) {
        BattleManager::Instance->SetMyTeamHideWithOutTarget(*_characterObj);
    }
}

// Each side has its own permission flag, and while it is off both showing and hiding are ignored.
// The unit goes along because "my team" and "enemy team" are meant from its side.
void CharacterAnimationEvent::SetTeamVisible(Whose side, bool flag) {
    if (!_characterObj) {
        return;
    }
    if (side == Whose::kOwn && StageAllows(&BattleStage::IsMyTeamVisibleEnable)) {
        BattleManager::Instance->SetMyTeamVisible(*_characterObj, flag);
    } else if (side == Whose::kOpposing && StageAllows(&BattleStage::IsEnemyTeamTeamVisibleEnalbe)) {
        BattleManager::Instance->SetEnemyTeamVisible(*_characterObj, flag);
    }
}

}  // namespace ff
