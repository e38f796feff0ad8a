// A unit's clips, its dashes and its own camera.
#include "battle/manager/BattleManager.h"
#include "battle/manager/BattleStage.h"
#include "battle/unit/Character.h"
#include "core/display/ModelAssets.h"
#include "core/tables/CharacterAnimationName.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Spring.h"
#include "engine/base/Log.h"
#include "engine/scene/Layers.h"
#include "engine/text/Strings.h"

namespace ff {
namespace {

constexpr int kGradeWithOwnSkillClips = 6;
constexpr float kFlinchSpeed = 0.5f;
constexpr float kDashStrength = 5.0f;
constexpr float kWarpStrength = 1000.0f;
constexpr std::string_view kMoveRoutine = "Move";

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

}  // namespace

std::string Character::ClipName(std::string_view name) const {
    std::string fullName = fmt::format("{}_{}", _modelCode, name);
    // The search runs on a lower-cased copy of the whole name, model code included, while the
    // suffix goes on the name in its own case. Where the skill text is found in "X_skill1_start",
    // a grade 6 unit asks for "X_skill1_start_G6" and a grade 5 one for the plain name.
    if (_baseInfo->Grade == kGradeWithOwnSkillClips && Contains(ToLower(fullName), CharacterAnimationName::Skill)) {
        fullName += "_G6";
    }
    return fullName;
}

void Character::PlayAnimation(std::string_view name) {
    if (_animation) {
        const std::string clip = ClipName(name);
        PlayModelClip(*_animation, clip, Contains(clip, CharacterAnimationName::Damaged) ? kFlinchSpeed : 1.0f);
    }
}

bool Character::IsPlayAnimation(std::string_view name) const {
    return _animation && _animation->IsPlaying(ClipName(name));
}

bool Character::IsPlayAnimation() const {
    return _animation && _animation->IsPlaying();
}

void Character::StopAnimation() {
    if (_animation) {
        _animation->Stop();
    }
}

void Character::PlayNextAnimation() {
    if (!_nextAnimationName.empty()) {
        // The stored name is emptied before the clip starts, so a queued clip plays once.
        PlayAnimation(std::exchange(_nextAnimationName, {}));
    }
}

void Character::MoveToTarget(Pace pace) {
    // The slot is the parent of the target's object, and the marker is looked up under it. With no
    // target or no slot the unit stays where it is and the queued clip starts at once.
    Object* slot = FirstTarget() ? AsCharacter(*FirstTarget()).Owner().Parent() : nullptr;
    if (const Object* marker = slot ? slot->Find("AttackPosition") : nullptr) {
        MoveToPlace(marker, pace);
        return;
    }
    if (slot) {
        Log::Error("Now Found AttackPosition");
    }
    PlayNextAnimation();
}

void Character::MoveToPlace(const Object* place, Pace pace) {
    if (place) {
        // The position is read now and passed by value, so a marker that moves later does not bend
        // the dash. A null place starts nothing and leaves the queued clip waiting.
        StartRoutine(kMoveRoutine, Approach(place->Position(), pace));
    }
}

void Character::ReturnPositionStart() {
    // Shares its routine name with MoveToPlace, so IsMoving covers both the way out and the way
    // back.
    StartRoutine(kMoveRoutine, ReturnHome());
}

bool Character::IsMoving() const {
    return IsRoutineRunning(kMoveRoutine);
}

Routine Character::Move(Vec3 destination, float strength) {
    PlayAnimation(CharacterAnimationName::Dash);
    const Handle<Spring> spring = &Spring::BeginInWorld(Owner(), destination, strength);
    while (spring->IsMoving()) {
        co_await EndOfFrame();
    }
}

Routine Character::Approach(Vec3 destination, Pace pace) {
    // A warp is the same spring at 200 times the strength, 1000 against 5, and still ends with the
    // queued clip.
    co_await Move(destination, pace == Pace::kWarp ? kWarpStrength : kDashStrength);
    PlayNextAnimation();
}

Routine Character::ReturnHome() {
    // The unit dashes home turned round, and the second half turn restores its facing before
    // EndAnimationEvent is called.
    TurnAround();
    co_await Move(DefaultPos, kDashStrength);
    TurnAround();
    EndAnimationEvent();
}

void Character::TurnAround() {
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * FromEuler({0.0f, 180.0f, 0.0f})));
}

void Character::LookAtFirstTarget() {
    if (FirstTarget()) {
        Owner().LookAt(AsCharacter(*FirstTarget()).Owner().Position());
    }
}

// The fallen are carried along unseen.
void Character::BeginMarch() {
    if (IsDead()) {
        MeshObj->SetLayerRecursively(LayerNamed("HideCharacter"));
        return;
    }
    PlayAnimation(CharacterAnimationName::Run);
}

void Character::EndMarch() {
    if (IsDead()) {
        MeshObj->SetLayerRecursively(LayerNamed("Character"));
    } else {
        PlayAnimation(IsStun() ? CharacterAnimationName::Stun : CharacterAnimationName::Idle);
    }
    // Taken for the dead as well. ReturnHome dashes to this point, so it must be read once the
    // march is over.
    DefaultPos = Owner().Position();
}

void Character::PlayCharacterCamera(std::string clip) {
    if (_characterCameraAnimation) {
        // The old routine goes first; left running, it would switch the new shot off and bring the
        // stage camera back when it finished.
        playCameraRoutine.Stop();
        _characterCameraAnimation->Owner().SetActive(false);
        playCameraRoutine = StartRoutine(PlayCamera(std::move(clip)));
    }
}

Routine Character::PlayCamera(std::string clip) {
    BattleManager::Instance->Stage().SetCameraVisible(false);
    co_await EndOfFrame();

    _characterCameraAnimation->Owner().SetActive(true);
    _characterCameraAnimation->Play(clip);
    // Asks for this clip by name, so the stage camera also comes back if the clip is not playing
    // at all.
    while (_characterCameraAnimation->IsPlaying(clip)) {
        co_await EndOfFrame();
    }

    _characterCameraAnimation->Owner().SetActive(false);
    BattleManager::Instance->Stage().SetCameraVisible(true);
}

}  // namespace ff
