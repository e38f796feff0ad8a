// How a camera projects, and what it sees from where it stands at one moment.
#pragma once

#include "engine/base/Math.h"

namespace ff {

struct Lens {
    // Vertical, in degrees.
    float fieldOfView = 40.0f;
    // Above 0 the lens is orthographic, and shows this many world units above its middle.
    float halfHeight = 0.0f;
    float nearPlane = 0.3f;
    float farPlane = 200.0f;

    bool IsOrthographic() const { return halfHeight > 0.0f; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // Of length 1.
};

// A viewport point runs from 0 to 1 across the view, y up; its z is the distance in front of the camera.
struct View {
    Vec3 position;
    Quat rotation;
    Lens lens;
    float aspect = 1.0f;

    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    Mat4 WorldToClip() const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    // May err towards true.
    bool Sees(Vec3 centre, float radius) const;

private:
    // Half the width and height of what is seen at that distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace ff
