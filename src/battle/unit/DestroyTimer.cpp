/*
 * Schedules its object's destruction when the component starts; 45 frames at 30 a second make 1.5
 * seconds.
 */
#include "battle/unit/DestroyTimer.h"

namespace ff {

constexpr float kFramesPerSecond = 30.0f;

REGISTER_COMPONENT(DestroyTimer);

float DestroyTimer::Seconds() const {
    return LengthFrame / kFramesPerSecond;
}

void DestroyTimer::OnStarted() {
    Owner().DestroyAfter(Seconds());
}

}  // namespace ff
