// Tweens: components that carry one value of their object from `from` to `to`, and disable themselves when done.
//
//     ScaleTween::Begin(icon, 0.3f, Vec3(1.1f), Vec3(1.0f)).ease = Ease::kInOut;
//     PositionTween::BeginInWorld(unit, 1.0f, place).gameTime = true;
#pragma once

#include "engine/anim/Channel.h"
#include "engine/anim/Ease.h"
#include "engine/base/Signal.h"
#include "engine/render/Colors.h"
#include "engine/scene/Members.h"

namespace ff {

class Tween : public Component {
public:
    enum class Repeat { kOnce, kLoop, kPingPong };

    // These two go on from where it stands.
    void PlayForward();
    void PlayReverse();
    // Forward from the beginning, delay included.
    void Restart();
    void Stop() { SetEnabled(false); }
    bool IsPlaying() const { return IsEnabled() && !_resting; }

    PROPERTY(float, duration, 1.0f);
    PROPERTY(float, delay, 0.0f);
    PROPERTY(bool, gameTime, false);
    // Starts over whenever its object is shown, for which it stays enabled when done.
    PROPERTY(bool, replay, false);
    Ease ease = Ease::kLinear;
    Repeat repeat = Repeat::kOnce;

    Signal<> finished;

protected:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    // One linear run; `gameTime` is left as it is.
    void RunOnce(float seconds);

private:
    virtual void Apply(float fraction) = 0;

    void OnEnabled() override;
    void OnStarted() override;
    void Update() override;
    void Advance(float seconds);
    void Play(float direction);
    void Rewind();
    void ApplyProgress();

    // 0 to 1, and on to 2 on the way back of a ping-pong.
    double _progress = 0.0;
    float _direction = 1.0f;
    float _waited = 0.0f;
    bool _resting = false;
};

template <class Self, class Value, Channel kChannel>
class ValueTween : public Tween {
public:
    // Both use the object's tween of this kind, adding one if it has none.
    static Self& Begin(Object& object, float seconds, Value from, Value to) {
        return BeginOn(kChannel, object, seconds, from, to);
    }
    static Self& Begin(Object& object, float seconds, Value to) {
        return Begin(object, seconds, Unpack(ReadChannel(object, kChannel)), to);
    }

    PROPERTY(Value, from, Neutral());
    PROPERTY(Value, to, Neutral());

protected:
    static Self& BeginOn(Channel channel, Object& object, float seconds, Value from, Value to) {
        Self& tween = object.GetOrAdd<Self>();
        tween._channel = channel;
        tween.from = from;
        tween.to = to;
        tween.RunOnce(seconds);
        return tween;
    }

private:
    static Value Neutral() {
        return Unpack(Vec4(kChannel == Channel::kPosition || kChannel == Channel::kEuler ? 0 : 1));
    }
    static Vec4 Pack(float value) { return Vec4(value); }
    static Vec4 Pack(Vec3 value) { return {value, 0.0f}; }
    static Vec4 Pack(Color value) { return ToVec4(value); }

    static Value Unpack(Vec4 value) {
        if constexpr (std::is_same_v<Value, Color>) {
            return ToColor(value);
        } else if constexpr (std::is_same_v<Value, Vec3>) {
            return value;
        } else {
            return value.x;
        }
    }

    void Apply(float fraction) override { WriteChannel(Owner(), _channel, glm::mix(Pack(from), Pack(to), fraction)); }

    void CopyFrom(const Component& original, const CopyMap& map) override {
        Tween::CopyFrom(original, map);
        _channel = static_cast<const ValueTween&>(original)._channel;
    }

    Channel _channel = kChannel;
};

class PositionTween : public ValueTween<PositionTween, Vec3, Channel::kPosition> {
public:
    static PositionTween& BeginInWorld(Object& object, float seconds, Vec3 to) {
        return BeginOn(Channel::kWorldPosition, object, seconds, object.Position(), to);
    }
};

class ScaleTween : public ValueTween<ScaleTween, Vec3, Channel::kScale> {};
// In degrees, so that it can make a full turn.
class RotationTween : public ValueTween<RotationTween, Vec3, Channel::kEuler> {};
class ColorTween : public ValueTween<ColorTween, Color, Channel::kColor> {};
class AlphaTween : public ValueTween<AlphaTween, float, Channel::kAlpha> {};

}  // namespace ff
