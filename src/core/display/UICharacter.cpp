/*
 * Sets a model up as a figure when the component is created, then keeps it moving from Update.
 * Clip names are built from the object's name, so the codes are read before the first clip plays.
 * Pointer callbacks only start a clip or set the drag flag; Update restarts a finished clip and
 * turns the drag into spin that fades after release.
 */
#include "core/display/UICharacter.h"

#include "core/data/TableQueries.h"
#include "core/display/ModelAssets.h"
#include "core/resources/ResourceManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StraightMover.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Services.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/text/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/UiInput.h"

#include <algorithm>

namespace ff {
namespace {

// Degrees in one frame, in either direction.
constexpr float kMaxRotationValue = 5.0f;
constexpr float kDegreesPerPoint = 0.5f;
// The spin loses this many degrees per frame over each second, so from the full 5 it stops after
// 2.5 seconds.
constexpr float kSlowDownPerSecond = 2.0f;
constexpr float kFullTurnSeconds = 10.0f;

std::string WithoutCloneMark(std::string_view name) {
    return ReplaceAll(name, "(Clone)", "");
}

}  // namespace

REGISTER_COMPONENT(UICharacter);

UICharacter* UICharacter::Create(std::string_view res, Object* parent) {
    const std::string path = ResourceManager::CharacterPath() + std::string(res);
    Object* model = Instantiate(ResourceManager::Instance->RetrieveObject<Template>(path), parent);
    return model ? &model->Add<UICharacter>() : nullptr;
}

void UICharacter::OnCreated() {
    // A mover on the model would otherwise go on running beside the figure's own motion.
    if (StraightMover* mover = Owner().Get<StraightMover>()) {
        mover->SetEnabled(false);
    }
    ReadCodes();
    SetLayerName("UICharacter");
    _animation = Owner().Get<ClipPlayer>();
    // The battle's receiver of clip events also plays their effects and sounds on a screen.
    if (const ComponentFactory receiver = FindComponentType("CharacterAnimationEvent")) {
        Owner().AddComponent(receiver);
    }
    // Needs both _animation and CostumeDataCode from the lines above. For "H01_C2" this asks for
    // the clip "H01_stand_C2".
    PlayAnimation("stand" + CostumeDataCode);
    AcceptPointer();
}

void UICharacter::ReadCodes() {
    const std::string name = WithoutCloneMark(Owner().Name());
    // The parts are views into `name`, which must outlive them; what is kept is copied into
    // strings.
    const std::vector<std::string_view> parts = Split(name, '_');
    DataCode = parts.front();
    if (parts.back().starts_with('C')) {
        CostumeDataCode = "_" + std::string(parts.back());
    }
}

void UICharacter::AcceptPointer() {
    Owner().GetOrAdd<HitArea>().SetCapsule(0.5f, 1.0f, {0.0f, 1.0f, 0.0f});
    Button& button = Owner().Add<Button>({{"pressScale", "1"}, {"silent", "true"}});
    // The actions go by name, so these strings must match the callbacks declared in the class.
    button.AddAction(Trigger::kClick, &Owner(), "OnCharacterClick");
    button.AddAction(Trigger::kPress, &Owner(), "OnCharacterMouseDown");
    button.AddAction(Trigger::kRelease, &Owner(), "OnCharacterMouseUp");
}

bool UICharacter::PlayAnimation(std::string_view animationName) {
    if (!_animation) {
        return false;
    }
    // Drops the mark that instantiating adds, so the object's name is plain from the first clip
    // on.
    Owner().SetName(WithoutCloneMark(Owner().Name()));
    return PlayModelClip(*_animation, fmt::format("{}_{}", ModelCode(Owner()), animationName));
}

void UICharacter::Update() {
    // Clips that have ended give way to "stand", or to "idle" for a model without it.
    if (_animation && !_animation->IsPlaying() && !PlayAnimation("stand")) {
        PlayAnimation("idle");
    }
    Spin();
}

void UICharacter::Spin() {
    if (_isMouseDown) {
        // While held, each frame replaces the speed: a drag of 6 points gives 3 degrees, one of 20
        // is cut from 10 to 5. Holding still sets it to 0, so only a release in motion leaves a
        // spin.
        _rotY = std::clamp(Service<UiInput>().FrameDelta().x * kDegreesPerPoint, -kMaxRotationValue, kMaxRotationValue);
    }
    if (_rotY == 0.0f) {
        return;
    }
    // Normalizing keeps rounding errors from building up in a rotation that is multiplied frame
    // after frame.
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * FromEuler({0.0f, -_rotY, 0.0f})));
    const float slowDown = kSlowDownPerSecond * Time::Delta();
    // Clamping to what is left makes the speed land on exactly 0 instead of swinging past it,
    // which the early return above relies on.
    _rotY -= std::clamp(_rotY, -slowDown, slowDown);
}

void UICharacter::OnCharacterClick() {
    // "touch" stands in for models that lack the greeting clip.
    if (!PlayAnimation("stand1" + CostumeDataCode)) {
        PlayAnimation("touch");
    }
}

void UICharacter::OnCharacterMouseDown() {
    _isMouseDown = true;
}

void UICharacter::OnCharacterMouseUp() {
    _isMouseDown = false;
}

void UICharacter::SetLayerName(std::string_view layerName) {
    Owner().SetLayerRecursively(LayerNamed(layerName));
}

void UICharacter::StartTweenRotation() {
    // The turn ends where it began, at -360 degrees, so the loop shows no jump.
    RotationTween::Begin(Owner(), kFullTurnSeconds, Vec3(0.0f), {0.0f, -360.0f, 0.0f}).repeat = Tween::Repeat::kLoop;
}

Object* UICharacter::CharacterAddEffect(EffectID effectID, bool attach) {
    // A missing row arrives as null, which SpawnEffect answers with null. The row is held until
    // the call returns.
    return SpawnEffect(EffectInfoTable::GetPropertyFromEffectID(effectID).get(), Owner(), attach);
}

}  // namespace ff
