/*
 * Moves an object at constant speed in game time and forgets the destination once it is reached.
 */
#include "engine/anim/StraightMover.h"

#include "engine/scene/Time.h"

namespace ff {

REGISTER_COMPONENT(StraightMover);

void StraightMover::Update() {
    if (!_destination) {
        return;
    }
    const Vec3 way = *_destination - Owner().Position();
    const float stride = _unitsPerSecond * Time::Delta();
    // A last stretch no longer than the stride is covered exactly, without overshooting. It also
    // keeps a zero vector from being normalized.
    if (glm::length(way) > stride) {
        Owner().SetPosition(Owner().Position() + glm::normalize(way) * stride);
    } else {
        Owner().SetPosition(*_destination);
        _destination.reset();
    }
}

}  // namespace ff
