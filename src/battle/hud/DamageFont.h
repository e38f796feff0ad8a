// The number that floats over a unit whose HP has changed, and other short-lived marks that a template may carry.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Members.h"
#include "engine/ui/Label.h"

namespace ff {

class Camera;

class DamageFont final : public Component {
public:
    // The root follows the bone; each further hit of an action puts it a step to the right and down.
    void SetDamage(Object& rootObj, Object& topBone, int damage, int attackCount);

private:
    void LateUpdate() override;
    void OnDisabled() override;

    FIELD(Label, _damageLabel);
    Handle<Object> _rootObj;
    Handle<Object> _topBone;
    Handle<Camera> _guiCam;
    Handle<Camera> _worldCam;
    int _attackCount = 0;
};

// A number that springs up by itself, green when positive. No battle uses it at present.
class DamageLabel final : public Component {
public:
    void PushDamage(int damage);

private:
    void OnStarted() override;
    void Update() override;

    FIELD(Label, _damageLabel);
    OPTIONAL_FIELD(ColorTween, _tc);
    float _showStartTime = 0.0f;
};

// Destroys its object after half a second of game time.
class DamageBoom final : public Component {
private:
    void Update() override;

    float showStartTime = 0.0f;
};

// Destroys its object after a second of real time.
class Flame final : public Component {
private:
    void OnStarted() override;
    void Update() override;

    double startTime = 0.0;
};

}  // namespace ff
