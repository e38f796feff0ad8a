// Small components that keep scenery and effects moving, in game time.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

// Turns about its own axes.
class Spin : public Component {
public:
    // Degrees a second.
    PROPERTY(Vec3, turn, 0.0f, 90.0f, 0.0f);

private:
    void Update() override;
};

// Swings to either side of wherever it is put.
class Bob : public Component {
public:
    PROPERTY(Vec3, sway, 0.0f, 0.1f, 0.0f);
    PROPERTY(float, period, 2.0f);
    PROPERTY(float, phase, 0.0f);

private:
    void CopyFrom(const Component& original, const CopyMap&) override;
    void Update() override;

    Vec3 _offset{0.0f};
};

// Destroys its object, counting from when it is first shown.
class Lifetime : public Component {
public:
    PROPERTY(float, seconds, 1.0f);

private:
    void OnStarted() override { Owner().DestroyAfter(seconds); }
};

}  // namespace ff
