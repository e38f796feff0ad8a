// The battle scene as the fight sees it: the places of the two sides, the background, and the camera, which orbits a
// target at a fixed angle and glides from one target to the next. It sits beside the BattleManager.
#pragma once

#include "battle/rules/Fighter.h"
#include "engine/scene/Members.h"

namespace ff {

class BattleStage final : public Component {
public:
    static constexpr float kDefaultZoom = 10.0f;

    // Finds the named objects of the scene that has just loaded, and starts following its centre.
    void Bind();
    // The camera stays where it is until the next Bind.
    void Release() { _following = false; }

    // "Team_Left" or "Team_Right"; null in a scene without it.
    Object* PlaceOf(bool isPlayer) const { return isPlayer ? _teamLeft : _teamRight; }

    // `zoom` is the distance from the target, `duration` the seconds of game time that the glide takes.
    void SetCameraTarget(Object* obj, float zoom, float duration);
    void SetCameraTargetCenter(float zoom, float duration) { SetCameraTarget(_teamRoot, zoom, duration); }
    // Switching it off cuts a glide short.
    void SetCameraBlanding(bool flag) { IsCameraTargetBlending = flag; }
    void SetCameraVisible(bool flag);
    void SetBGVisible(bool flag);

    // Clips of the main camera, such as shakes. Without a clip player there, nothing ever plays.
    static void PlayCameraClip(std::string_view clip);
    static bool IsCameraClipPlaying(std::string_view clip);

    // Undoes whatever an action's clips did to the camera, the background, the units and the flow of time.
    void RestoreView(const Fighters& everyone);

    Handle<Object> _rootBattle;
    Handle<Object> _teamRoot;

    // Which of the clips' staging events are obeyed.
    PROPERTY(bool, IsBGVisibleEnable, true);
    PROPERTY(bool, IsMyTeamVisibleEnable, true);
    PROPERTY(bool, IsEnemyTeamTeamVisibleEnalbe, true);
    PROPERTY(bool, IsSetCameraTargetThisEnable, true);
    PROPERTY(bool, IsZoomEnable, true);
    PROPERTY(bool, IsTimeScaleEnable, true);

private:
    void LateUpdate() override;
    Routine CameraMove(float zoom, float duration);
    bool CanMoveCamera() const;
    Quat OrbitRotation() const;
    Vec3 OrbitPosition() const;

    Handle<Object> _mainCameraObj;
    Handle<Object> _bgMesh;
    Handle<Object> _teamLeft;
    Handle<Object> _teamRight;

    // Yaw and pitch in degrees, and the distance along the line of sight, which is negative.
    PROPERTY(float, _cameraX, 0.0f);
    PROPERTY(float, _cameraY, 20.0f);
    float _cameraZoom = -15.0f;

    Handle<Object> _cameraTarget;
    Vec3 _cameraPosition{0.0f};
    RoutineHandle _cameraMoveRoutine;
    bool IsCameraTargetBlending = true;
    bool _following = false;
    // A glide is in charge of the camera. One that is stopped leaves it where it got to, until the next.
    bool _gliding = false;
};

}  // namespace ff
