// An object that a developer key can send about the scene. No scene has one at present.
#pragma once

#include <optional>

#include "engine/scene/Members.h"

namespace ff {

// Carries its object to a point in a straight line.
class StraightMover final : public Component {
public:
    void SetDestination(Vec3 point) { _destination = point; }

private:
    void Update() override;

    PROPERTY(float, _unitsPerSecond, 3.5f);
    std::optional<Vec3> _destination;
};

class CameraDummy final : public Component {
public:
    void Move(float pos_x, float pos_y, float pos_z);

private:
    void OnCreated() override;

    Handle<StraightMover> _navMeshAgent;
};

}  // namespace ff
