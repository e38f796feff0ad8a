// Pulls its object to a point, fast at first and then slowly, and disables itself on arrival. How long that takes
// depends on the strength alone: at 5 a move in the world takes about 0.46 seconds, and at 1000 one frame.
#pragma once

#include <optional>

#include "engine/anim/Channel.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace ff {

// The part of the remaining way that a spring covers in a frame of that length.
float SpringFraction(float strength, float seconds);

class Spring : public Component {
public:
    // Both use the object's spring, adding one if it has none, and take over a motion under way.
    static Spring& Begin(Object& object, Vec3 localTarget, float strength);
    static Spring& BeginInWorld(Object& object, Vec3 target, float strength);

    bool IsMoving() const { return IsEnabled(); }
    void Stop() { SetEnabled(false); }

    bool gameTime = true;
    Signal<> finished;

private:
    Spring& Aim(Channel channel, Vec3 target, float strength);

    void OnCreated() override { Stop(); }
    void Update() override;

    Channel _channel = Channel::kPosition;
    Vec3 _target{0.0f};
    float _strength = 0.0f;
    // The squared distance that counts as arrived, fixed in the motion's first frame.
    std::optional<float> _threshold;
};

}  // namespace ff
