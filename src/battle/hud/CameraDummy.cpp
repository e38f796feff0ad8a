#include "battle/hud/CameraDummy.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace ff {

REGISTER_COMPONENT(StraightMover);
REGISTER_COMPONENT(CameraDummy);

void StraightMover::Update() {
    if (!_destination) {
        return;
    }
    const Vec3 way = *_destination - Owner().Position();
    const float stride = _unitsPerSecond * Time::Delta();
    if (glm::length(way) > stride) {
        Owner().SetPosition(Owner().Position() + glm::normalize(way) * stride);
    } else {
        Owner().SetPosition(*_destination);
        _destination.reset();
    }
}

void CameraDummy::OnCreated() {
    _navMeshAgent = Owner().Get<StraightMover>();
    if (!_navMeshAgent) {
        Log::Error("Camera Dummy Nav Mesh Agent Error");
    }
}

void CameraDummy::Move(float pos_x, float pos_y, float pos_z) {
    if (_navMeshAgent) {
        _navMeshAgent->SetDestination({pos_x, pos_y, pos_z});
    }
}

}  // namespace ff
