// The handful of low-poly shapes that everything is sculpted from. They come without normals or colours.
#pragma once

#include "tools/content/sculpt/Surface.h"

namespace ff::builder {

// Turns a profile of (radius, height) points about the Y axis. A rising profile faces outwards. An arc of less than 360
// degrees leaves its gap at the front (+Z).
Surface Lathe(std::span<const Vec2> profile, int sides, float arcDegrees = 360.0f);

// One unit across. A cover below 1 keeps only that share of it, from the top down.
Surface Ball(int sides, int rings, float cover = 1.0f, float arcDegrees = 360.0f);

// One unit across, with its top scaled by the taper.
Surface Box(float taper = 1.0f);

// A limb, horn or lock of hair through (x, y, z, radius) points. Its ends are open unless their radius is 0.
Surface Tube(std::span<const Vec4> path, int sides);

// An outline in the XY plane, facing +Z. It may be concave and run either way round.
Surface Sheet(std::span<const Vec2> outline);

// An outline that swells to a point in its middle on both sides, like a blade or a gem.
Surface Blade(std::span<const Vec2> outline, float depth);

// An outline with straight walls.
Surface Prism(std::span<const Vec2> outline, float depth);

// Land that runs along X over the span, through (z, height, unevenness) rows from near to far.
Surface Ground(std::span<const Vec3> rows, Vec2 span, float step);

// Outlines one unit across. Every second point of a star lies at `waist` times the full radius.
std::vector<Vec2> Oval(int sides);
std::vector<Vec2> Star(int points, float waist);

}  // namespace ff::builder
