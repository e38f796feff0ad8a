/*
 * Keeps the battle camera on an orbit around a target and switches the scenery on and off for
 * actions. Bind looks up the scene's objects by name and has to run after each scene load, before
 * anything else here is of use. From then on LateUpdate places the camera every frame, while
 * CameraMove, started by SetCameraTarget, supplies the position during a glide. The two share
 * _cameraPosition and _gliding.
 */
#include "battle/manager/BattleStage.h"

#include "battle/unit/Character.h"
#include "core/time/TimeManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr float kRecenterSeconds = 0.5f;

ClipPlayer* MainCameraClips() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Owner().Get<ClipPlayer>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(BattleStage);

void BattleStage::Bind() {
    _rootBattle = Object::FindActive("Root_Battle");
    _mainCameraObj = Object::FindActive("Position_Camera");
    _teamRoot = Object::FindActive("Team_Root");
    _teamLeft = Object::FindActive("Team_Left");
    _teamRight = Object::FindActive("Team_Right");
    _bgMesh = Object::FindActive("BG_Mesh");

    // A glide left from the previous scene must not steer the new camera. A stopped routine never
    // reaches its own last line, so _gliding is cleared by hand below.
    _cameraMoveRoutine.Stop();
    _cameraTarget = _teamRoot;
    _cameraZoom = -kDefaultZoom;
    _gliding = false;
    _following = true;
}

void BattleStage::SetCameraTarget(Object* obj, float zoom, float duration) {
    // A null target is logged but still stored. The camera then stands still, because
    // CanMoveCamera fails without a target.
    if (!obj) {
        Log::Debug("CameraTarget Null");
    }
    _cameraTarget = obj;
    _cameraMoveRoutine.Stop();
    _cameraMoveRoutine = StartRoutine(CameraMove(zoom, duration));
}

void BattleStage::SetCameraVisible(bool flag) {
    if (_mainCameraObj) {
        _mainCameraObj->SetActive(flag);
    }
    if (flag) {
        PlayCameraClip("Shake_idle");
    } else {
        _cameraMoveRoutine.Stop();
        IsCameraTargetBlending = false;
    }
}

void BattleStage::SetBGVisible(bool flag) {
    if (_bgMesh) {
        _bgMesh->SetActive(flag);
    }
}

void BattleStage::PlayCameraClip(std::string_view clip) {
    if (ClipPlayer* clips = MainCameraClips()) {
        clips->Play(clip);
    }
}

bool BattleStage::IsCameraClipPlaying(std::string_view clip) {
    const ClipPlayer* clips = MainCameraClips();
    return clips && clips->IsPlaying(clip);
}

void BattleStage::RestoreView(const Fighters& everyone) {
    // The camera has to be active before the glide back to the centre starts, or CameraMove would
    // end on its first check.
    SetCameraVisible(true);
    SetBGVisible(true);
    SetCameraBlanding(true);
    SetCameraTargetCenter(kDefaultZoom, kRecenterSeconds);
    for (Character& unit : Characters(everyone)) {
        unit.SetCharacterVisible(true);
    }
    TimeManager::SetAnimationTimeScale(1.0f);
}

void BattleStage::LateUpdate() {
    if (!_following || !CanMoveCamera()) {
        return;
    }
    if (!_gliding) {
        _cameraPosition = OrbitPosition();
        _mainCameraObj->SetRotation(OrbitRotation());
    }
    _mainCameraObj->SetPosition(_cameraPosition);
}

Routine BattleStage::CameraMove(float zoom, float duration) {
    if (!_mainCameraObj || !_cameraTarget) {
        co_return;
    }
    const Vec3 start = _mainCameraObj->Position();
    // Either sign of `zoom` is accepted: 8 and -8 both give -8, which lies behind the target.
    _cameraZoom = IsZoomEnable ? -std::abs(zoom) : -kDefaultZoom;
    IsCameraTargetBlending = true;

    _gliding = true;
    // After 0.25 of 0.5 seconds the camera is halfway. The loop stops short of the full way, and
    // LateUpdate then puts the camera exactly on the orbit. A duration of 0 skips the loop and so
    // jumps there.
    for (float elapsed = 0.0f; elapsed < duration && IsCameraTargetBlending && CanMoveCamera();) {
        // The goal is worked out afresh, because the target may be on the move.
        _cameraPosition = glm::mix(start, OrbitPosition(), elapsed / duration);
        _mainCameraObj->SetRotation(OrbitRotation());
        elapsed += Time::Delta();
        co_await EndOfFrame();
    }
    _gliding = false;
}

bool BattleStage::CanMoveCamera() const {
    return _mainCameraObj && _mainCameraObj->IsActiveInHierarchy() && _cameraTarget;
}

Quat BattleStage::OrbitRotation() const {
    return FromEuler({_cameraY, _cameraX, 0.0f});
}

Vec3 BattleStage::OrbitPosition() const {
    return _cameraTarget->Position() + OrbitRotation() * Vec3(0.0f, 0.0f, _cameraZoom);
}

}  // namespace ff
