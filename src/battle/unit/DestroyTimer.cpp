#include "battle/unit/DestroyTimer.h"

namespace ff {

constexpr float kFramesPerSecond = 30.0f;

REGISTER_COMPONENT(DestroyTimer);

void DestroyTimer::OnStarted() {
    Owner().DestroyAfter(LengthFrame / kFramesPerSecond);
}

}  // namespace ff
