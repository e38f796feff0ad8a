// Carries its object to a point in a straight line.
#pragma once

#include <optional>

#include "engine/scene/Members.h"

namespace ff {

class StraightMover final : public Component {
public:
    void SetDestination(Vec3 point) { _destination = point; }

private:
    void Update() override;

    PROPERTY(float, _unitsPerSecond, 3.5f);
    std::optional<Vec3> _destination;
};

}  // namespace ff
