/*
 * Turns, swings or removes objects, with the movement worked out from each frame's game time.
 */
#include "engine/anim/Motions.h"

#include "engine/scene/Time.h"

namespace ff {

REGISTER_COMPONENT(Spin);
REGISTER_COMPONENT(Bob);
REGISTER_COMPONENT(Lifetime);

void Spin::Update() {
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * FromEuler(turn * Time::Delta())));
}

// The copied object's position already contains the original's offset, so the copy must know it to
// take it off.
void Bob::CopyFrom(const Component& original, const CopyMap&) {
    _offset = static_cast<const Bob&>(original)._offset;
}

void Bob::Update() {
    if (period > 0.0f) {
        phase = glm::fract(phase + Time::Delta() / period);
    }
    const Vec3 offset = sway * std::sin(phase * glm::two_pi<float>());
    // Only the change in offset is applied, so moves made by other code are kept.
    Owner().SetLocalPosition(Owner().LocalPosition() - _offset + offset);
    _offset = offset;
}

}  // namespace ff
