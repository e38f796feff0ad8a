/*
 * Moves an object by a share of the remaining way each frame until it is close enough, then sets
 * it exactly on the target. Aim only stores the goal and enables the component, and Update does
 * the rest.
 */
#include "engine/anim/Spring.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

// Shares of the squared distance at the start.
constexpr float kWorldThreshold = 1e-2f;
// About 0.3 percent of the distance, as the share is squared. At a strength of 5 that takes some
// 1.15 seconds.
constexpr float kLocalThreshold = 1e-5f;

float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

}  // namespace

REGISTER_COMPONENT(Spring);

float SpringFraction(float strength, float seconds) {
    if (strength >= 1000.0f) {
        return 1.0f;
    }
    // The strength is the thousandths of the way covered in each millisecond: 5 over 16
    // milliseconds gives 1 - 0.995^16, about 0.077. Frames below half a millisecond round to no
    // movement.
    const float milliseconds = std::round(std::min(seconds, 1.0f) * 1000.0f);
    return 1.0f - std::pow(1.0f - 0.001f * strength, milliseconds);
}

Spring& Spring::Begin(Object& object, Vec3 localTarget, float strength) {
    return object.GetOrAdd<Spring>().Aim(Channel::kPosition, localTarget, strength);
}

Spring& Spring::BeginInWorld(Object& object, Vec3 target, float strength) {
    return object.GetOrAdd<Spring>().Aim(Channel::kWorldPosition, target, strength);
}

Spring& Spring::Aim(Channel channel, Vec3 target, float strength) {
    _channel = channel;
    _target = target;
    _strength = strength;
    // Makes the next Update measure the distance afresh from wherever the object is then.
    _threshold.reset();
    SetEnabled(true);
    return *this;
}

void Spring::Update() {
    const Vec3 before = ReadChannel(Owner(), _channel);
    if (!_threshold) {
        _threshold =
            SquaredDistance(before, _target) * (_channel == Channel::kPosition ? kLocalThreshold : kWorldThreshold);
    }
    const float fraction = SpringFraction(_strength, gameTime ? Time::Delta() : Time::RealDelta());
    const Vec3 after = glm::mix(before, _target, fraction);

    // Over a tiny distance rounding can stop all progress short of the threshold.
    const float left = SquaredDistance(after, _target);
    // A frame with a fraction of 0, as when time stands still, leaves `after` equal to `before`
    // without having arrived.
    const bool arrived = left <= *_threshold || (fraction > 0.0f && (after == before || left < 1e-8f));
    WriteChannel(Owner(), _channel, Vec4(arrived ? _target : after, 0.0f));
    if (arrived) {
        // Stopping comes before the signal, so that a listener can begin a new motion without
        // having it disabled.
        Stop();
        finished.Emit();
    }
}

}  // namespace ff
