/*
 * Passes a destination to the StraightMover on the same object; without one, creation logs an
 * error and every later move does nothing.
 */
#include "battle/hud/CameraDummy.h"

#include "engine/base/Log.h"

namespace ff {

REGISTER_COMPONENT(CameraDummy);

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
