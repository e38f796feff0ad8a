/*
 * Runs the short-lived marks of a battle. DamageFont keeps its root over a bone after each frame's
 * updates, using the cameras found in SetDamage, and has no timer of its own. The others count
 * their own time and destroy their objects when it is up.
 */
#include "battle/hud/DamageFont.h"

#include "battle/hud/Overhead.h"
#include "engine/anim/Spring.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

// Multiplied by the attack count: 0 leaves the number on the bone, 2 puts it 20 to the right and
// 20 down.
constexpr Vec2 kStaggerPerHit{10.0f, -10.0f};

constexpr Vec3 kLabelStart{0.0f, 0.0f, -5.0f};
constexpr Vec3 kLabelEnd{0.0f, 50.0f, -5.0f};
constexpr float kLabelSpringStrength = 10.0f;
constexpr float kLabelGrowSeconds = 0.3f;
constexpr float kLabelLifeSeconds = 0.7f;

constexpr float kBoomLifeSeconds = 0.5f;
constexpr double kFlameLifeSeconds = 1.0;

}  // namespace

REGISTER_COMPONENT(DamageFont);
REGISTER_COMPONENT(DamageLabel);
REGISTER_COMPONENT(DamageBoom);
REGISTER_COMPONENT(Flame);

void DamageFont::SetDamage(Object& rootObj, Object& topBone, int damage, int attackCount) {
    _damageLabel->SetText(std::to_string(damage));
    _rootObj = &rootObj;
    _topBone = &topBone;
    _guiCam = Camera::ForLayer(Owner().Layer());
    _worldCam = Camera::Main();
    _attackCount = attackCount;
}

void DamageFont::LateUpdate() {
    if (_rootObj && _topBone && _guiCam && _worldCam) {
        const Vec2 stagger = kStaggerPerHit * static_cast<float>(_attackCount);
        PlaceOver(*_rootObj, _topBone->Position(), *_worldCam, *_guiCam, stagger);
    }
}

// The battle screen is only hidden between battles, and must not bring old numbers into the next.
void DamageFont::OnDisabled() {
    // The whole root goes, not just this component's object.
    if (_rootObj) {
        _rootObj->DestroyAfter(0.0f);
    }
}

void DamageLabel::OnStarted() {
    _showStartTime = 0.0f;
    Owner().SetLocalPosition(kLabelStart);
}

void DamageLabel::PushDamage(int damage) {
    _damageLabel->SetText(std::to_string(damage));
    // A new number restarts the lifetime, so a label that is reused stays for its full time again.
    _showStartTime = 0.0f;
    ScaleTween::Begin(Owner(), kLabelGrowSeconds, {0.7f, 0.7f, 1.0f}, Vec3(1.0f));
    Spring::Begin(Owner(), kLabelEnd, kLabelSpringStrength);
    if (_tc) {
        // Both ends get the same colour, so the tween holds it instead of fading. Zero counts as
        // red.
        _tc->from = _tc->to = Color::FromHex(damage > 0 ? 0x00FF00 : 0xFF0000);
    }
}

void DamageLabel::Update() {
    // Tested before this frame's time is added, so the label goes on the frame after its total
    // passes the limit.
    if (_showStartTime > kLabelLifeSeconds) {
        Owner().Destroy();
    }
    _showStartTime += Time::Delta();
}

void DamageBoom::Update() {
    showStartTime += Time::Delta();
    if (showStartTime >= kBoomLifeSeconds) {
        Owner().Destroy();
    }
}

void Flame::OnStarted() {
    // The start must be taken from the real clock, because Update subtracts it from that same
    // clock.
    startTime = Time::RealNow();
}

void Flame::Update() {
    if (Time::RealNow() - startTime > kFlameLifeSeconds) {
        Owner().Destroy();
    }
}

}  // namespace ff
