/*
 * Shapes a fraction of time into a fraction of the way, and reads the name of such a curve from
 * attributes.
 */
#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Attributes.h"

namespace ff {

float Eased(Ease ease, float fraction) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1.0f - fraction;
    switch (ease) {
        case Ease::kLinear:
            break;
        case Ease::kIn:
            return fraction * fraction;
        case Ease::kOut:
            return 1.0f - left * left;
        case Ease::kInOut:
            return fraction * fraction * (3.0f - 2.0f * fraction);
        // Passes the goal and comes back: a fraction of 0.5 gives 1.0875, so callers must bear
        // results above 1.
        case Ease::kBack:
            return 1.0f - left * left * (left - kOvershoot * fraction);
        // The cosine is zero where the squared fraction is 1/7, 3/7 and 5/7, so the value touches
        // 1 three times before the end.
        case Ease::kBounce:
            return 1.0f - left * std::abs(std::cos(3.5f * std::numbers::pi_v<float> * fraction * fraction));
        // Stays at 0 until the fraction reaches 1.
        case Ease::kStep:
            return std::floor(fraction);
    }
    return fraction;
}

void ReadEase(const Attributes& attributes, Ease& ease) {
    attributes.Read("ease", ease,
                    {{"linear", Ease::kLinear},
                     {"in", Ease::kIn},
                     {"out", Ease::kOut},
                     {"inOut", Ease::kInOut},
                     {"back", Ease::kBack},
                     {"bounce", Ease::kBounce},
                     {"step", Ease::kStep}});
}

}  // namespace ff
