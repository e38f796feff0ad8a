/*
 * Runs the clock shared by all tweens. Advance uses up the delay, moves `_progress` and handles
 * the end or the wrap, and ApplyProgress passes the eased fraction to the subclass's Apply.
 */
#include "engine/anim/Tween.h"

#include "engine/scene/Clocks.h"
#include "engine/scene/Time.h"

namespace ff {

REGISTER_COMPONENT(PositionTween);
REGISTER_COMPONENT(ScaleTween);
REGISTER_COMPONENT(RotationTween);
REGISTER_COMPONENT(ColorTween);
REGISTER_COMPONENT(AlphaTween);

void Tween::PlayForward() {
    Play(1.0f);
}

void Tween::PlayReverse() {
    Play(-1.0f);
}

void Tween::Restart() {
    PlayForward();
    Rewind();
}

void Tween::Play(float direction) {
    // With `replay` on, enabling would make OnEnabled rewind, so it is off meanwhile and the tween
    // goes on from where it stands.
    const bool replays = std::exchange(replay, false);
    SetEnabled(true);
    replay = replays;
    _direction = direction;
    _resting = false;
}

void Tween::Rewind() {
    _progress = 0.0;
    _direction = 1.0f;
    _waited = 0.0f;
    _resting = false;
    ApplyProgress();
}

void Tween::RunOnce(float seconds) {
    duration = seconds;
    delay = 0.0f;
    ease = Ease::kLinear;
    repeat = Repeat::kOnce;
    Restart();
    // Finishes within this call: `_progress` jumps to 1, the end value is written and `finished`
    // is emitted.
    if (seconds <= 0.0f) {
        Advance(0.0f);
    }
}

void Tween::Configure(const Attributes& attributes) {
    ReadEase(attributes, ease);
    attributes.Read("repeat", repeat,
                    {{"once", Repeat::kOnce}, {"loop", Repeat::kLoop}, {"pingPong", Repeat::kPingPong}});
}

void Tween::CopyFrom(const Component& original, const CopyMap&) {
    const auto& tween = static_cast<const Tween&>(original);
    ease = tween.ease;
    repeat = tween.repeat;
}

void Tween::OnEnabled() {
    if (replay) {
        Rewind();
    }
}

// Shows the starting value even while the delay is still running.
void Tween::OnStarted() {
    ApplyProgress();
}

void Tween::Update() {
    if (!_resting) {
        Advance(gameTime ? Time::Delta() : Time::RealDelta());
    }
}

void Tween::Advance(float seconds) {
    // Only part of a frame may go to the delay. With 0.01 seconds of it left and a frame of 0.03,
    // the remaining 0.02 move the tween.
    const float waiting = std::clamp(delay - _waited, 0.0f, seconds);
    _waited += waiting;
    if (waiting == seconds && _waited < delay) {
        return;
    }

    const double length = std::max<double>(duration, kTimeSlackSeconds);
    _progress += _direction * (seconds - waiting) / length;
    bool done = false;
    if (repeat == Repeat::kOnce) {
        const double end = _direction > 0.0f ? 1.0 : 0.0;
        done = (end - _progress) * _direction * length <= kTimeSlackSeconds;
        _progress = done ? end : _progress;
    } else {
        // The result is never negative, so reverse play wraps too: in a ping-pong -0.1 becomes
        // 1.9.
        _progress = glm::mod(_progress, repeat == Repeat::kLoop ? 1.0 : 2.0);
    }
    ApplyProgress();

    if (done) {
        // A replaying tween has to stay enabled to notice being shown again, and resting keeps
        // Update from advancing it. Both are settled before the signal, so a listener can restart
        // the tween.
        _resting = replay;
        SetEnabled(replay);
        finished.Emit();
    }
}

void Tween::ApplyProgress() {
    // The way back is folded, so 1.3 is applied as 0.7.
    Apply(Eased(ease, static_cast<float>(_progress > 1.0 ? 2.0 - _progress : _progress)));
}

}  // namespace ff
