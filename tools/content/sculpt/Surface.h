// A heap of coloured triangles: what figures, scenery and effects are made of until they are written to a file.
#pragma once

#include "engine/base/Math.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ff::builder {

struct Corner {
    Vec3 position;
    Vec3 normal;
    // Red, green, blue and alpha as they should look on the screen.
    Vec4 color{1.0f};
    // How far along its shape the corner lies, from 0 to 1. Gradients follow it.
    float along = 0.0f;
};

struct Face {
    std::array<Corner, 3> corners;
    // The bone that carries the face; empty where nothing moves.
    std::string bone;
    // Gives its own light, so baked shading leaves it alone.
    bool glows = false;

    // Points out of the side that is drawn.
    Vec3 Normal() const;
    Vec3 Middle() const;
    void TurnOver();
};

using Surface = std::vector<Face>;

struct Bounds {
    Vec3 low;
    Vec3 high;

    Vec3 Middle() const { return (low + high) * 0.5f; }
    Vec3 Size() const { return high - low; }
};

Bounds BoundsOf(const Surface& surface);

// Leaves out a face without area, such as those at the tip of a cone.
void AddFace(Surface& surface, const Corner& a, const Corner& b, const Corner& c);
void Append(Surface& surface, const Surface& more);
void AddBackFaces(Surface& surface);

// Faces keep pointing outwards when the matrix mirrors.
void Transform(Surface& surface, const Mat4& matrix);

// Faces that meet at less than the crease angle are shaded as one curve; 0 shades every face flat.
void ComputeNormals(Surface& surface, float creaseDegrees);

// The distance to the nearest face that the ray meets from the front.
std::optional<float> CastRay(std::span<const Face> faces, Vec3 origin, Vec3 direction);

// Drops what no pose can reveal: faces covered by others on the same bone, such as a scalp under its hair.
void RemoveBuriedFaces(Surface& surface);

// A repeatable number from -1 to 1 for a point, the same on every machine.
float Scramble(Vec3 point, int salt = 0);

// The colour at `along` (0 to 1) of evenly spaced stops.
Vec4 Gradient(std::span<const Vec4> stops, float along);

}  // namespace ff::builder
