// An object that a developer key can send about the scene. No scene has one at present.
#pragma once

#include "engine/anim/StraightMover.h"

namespace ff {

class CameraDummy final : public Component {
public:
    void Move(float pos_x, float pos_y, float pos_z);

private:
    void OnCreated() override;

    Handle<StraightMover> _navMeshAgent;
};

}  // namespace ff
