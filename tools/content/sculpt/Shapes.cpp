/*
 * Builds the basic shapes as loose triangles, mostly by joining rings of points. Lathe, Tube,
 * Blade, Prism and Ground lay out rings for Loft, Ball and Box go through Lathe, and Sheet cuts an
 * outline into triangles. The order of the points decides which way a face looks, so rings and
 * outlines have to run in the direction that Loft and Sheet expect. Each corner also gets its
 * share of the way along the shape, which later picks its colour.
 */
#include "tools/content/sculpt/Shapes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace ff::builder {
namespace {

using Ring = std::vector<Vec3>;

// From 0 at the first index to 1 at the last, which must not be 0.
float Share(size_t index, size_t last) {
    return static_cast<float>(index) / static_cast<float>(last);
}

// Joins rings of equal length. The diagonals mirror half-way round, so that a symmetrical shape stays symmetrical.
Surface Loft(const std::vector<Ring>& rings) {
    Surface surface;
    for (size_t row = 0; row + 1 < rings.size(); ++row) {
        const auto corner = [&](size_t ring, size_t index) {
            return Corner{.position = rings[ring][index], .along = Share(ring, rings.size() - 1)};
        };
        // The last point of a ring is not joined to the first; a closed ring repeats its first
        // point at the end.
        const size_t spans = rings[row].size() - 1;
        for (size_t index = 0; index < spans; ++index) {
            const std::array quad{corner(row, index), corner(row, index + 1), corner(row + 1, index + 1),
                                  corner(row + 1, index)};
            // The first half of the spans is cut from corner 0 to 2, the rest from 1 to 3. With 6
            // spans, 0 to 2 go one way and 3 to 5 the other. Where a ring shrinks to a point,
            // AddFace drops the triangle that has no area.
            const size_t first = index * 2 < spans ? 0 : 1;
            AddFace(surface, quad[first], quad[first + 1], quad[first + 2]);
            AddFace(surface, quad[first], quad[first + 2], quad[(first + 3) % 4]);
        }
    }
    return surface;
}

// Twice the signed area of the triangle: positive when a, b, c run anticlockwise, 0 when they lie
// on a line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums the signed triangles between the origin and each edge. What lies outside the outline
// cancels out, so the origin may be anywhere and the outline may be concave.
std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    float area = 0.0f;
    for (size_t index = 0; index < outline.size(); ++index) {
        area += Turn(Vec2(0.0f), outline[index], outline[(index + 1) % outline.size()]);
    }
    std::vector<Vec2> points(outline.begin(), outline.end());
    if (area < 0.0f) {
        std::ranges::reverse(points);
    }
    return points;
}

// The tip must stick out, and no other point may lie in the triangle or on its edge. Points are
// compared by position, so a duplicate of a corner does not stand in the way.
bool IsEar(const std::vector<Vec2>& points, Vec2 a, Vec2 b, Vec2 c) {
    const auto inside = [&](Vec2 point) {
        const bool isCorner = point == a || point == b || point == c;
        return !isCorner && Turn(a, b, point) >= 0.0f && Turn(b, c, point) >= 0.0f && Turn(c, a, point) >= 0.0f;
    };
    return Turn(a, b, c) > 0.0f && std::ranges::none_of(points, inside);
}

Ring Closed(const std::vector<Vec2>& outline, float z) {
    Ring ring;
    for (const Vec2& point : outline) {
        ring.emplace_back(point, z);
    }
    ring.push_back(ring.front());
    return ring;
}

// Replaces whatever shares the corners had, from 0 at the lowest to 1 at the highest. The surface
// must have some height, as that is the divisor.
Surface GradedByHeight(Surface surface) {
    const Bounds bounds = BoundsOf(surface);
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            corner.along = (corner.position.y - bounds.low.y) / bounds.Size().y;
        }
    }
    return surface;
}

}  // namespace

// Angle 0 is +Z. Four sides start at 45 degrees, which centres one side on the front; an arc of
// 270 runs from 45 to 315 and leaves 90 degrees open there.
Surface Lathe(std::span<const Vec2> profile, int sides, float arcDegrees) {
    // A closed shape shows a flat side to the front, where a face or an emblem goes.
    const float start = arcDegrees < 360.0f ? 180.0f - arcDegrees / 2.0f : 180.0f / static_cast<float>(sides);
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        // One point more than there are sides, so that a full turn ends where it began and the
        // seam closes.
        for (int side = 0; side <= sides; ++side) {
            const float angle = glm::radians(start + arcDegrees * Share(side, sides));
            ring.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }
    return Loft(rings);
}

Surface Ball(int sides, int rings, float cover, float arcDegrees) {
    std::vector<Vec2> profile;
    // Counts down so that the profile rises and the faces look outwards. With a cover of 0.5 the
    // lowest ring lies at the equator and only the upper half is made.
    for (int ring = rings; ring >= 0; --ring) {
        const float fromTop = glm::pi<float>() * cover * Share(ring, rings);
        profile.emplace_back(0.5f * std::sin(fromTop), 0.5f * std::cos(fromTop));
    }
    return Lathe(profile, sides, arcDegrees);
}

Surface Box(float taper) {
    // Half the diagonal of a unit square: as a radius at 45 degrees it puts the corners at 0.5 on
    // both axes.
    const float corner = glm::one_over_root_two<float>();
    const Vec2 profile[] = {{corner, -0.5f}, {corner * taper, 0.5f}};
    Surface box = Lathe(profile, 4);
    for (const auto& [half, y] : {std::pair{0.5f, -0.5f}, std::pair{0.5f * taper, 0.5f}}) {
        // The sign reverses the order of the corners, so that the bottom looks down and the top
        // looks up. With a taper of 0 the top has no area and is dropped.
        const float z = y < 0.0f ? half : -half;
        AddFace(box, {Vec3(-half, y, -z)}, {Vec3(half, y, -z)}, {Vec3(half, y, z)});
        AddFace(box, {Vec3(-half, y, -z)}, {Vec3(half, y, z)}, {Vec3(-half, y, z)});
    }
    return GradedByHeight(box);
}

Surface Tube(std::span<const Vec4> path, int sides) {
    std::vector<Ring> rings;
    Vec3 across(0.0f);
    for (size_t index = 0; index < path.size(); ++index) {
        // Inner rings follow the line between both neighbours and so halve the bend; the end rings
        // have only one neighbour to go by.
        const Vec3 before = path[index == 0 ? 0 : index - 1];
        const Vec3 after = path[std::min(index + 1, path.size() - 1)];
        const Vec3 heading = glm::normalize(after - before);
        if (index == 0) {
            // An axis nearly parallel to the heading would vanish when its share along the heading
            // is removed, so a tube that starts along Z begins with Y.
            across = std::abs(heading.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        }
        // Carrying the last ring's axis along keeps the tube from twisting.
        across = glm::normalize(across - heading * glm::dot(across, heading));
        Ring& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const Vec3 spoke = glm::angleAxis(glm::two_pi<float>() * Share(side, sides), heading) * across;
            ring.push_back(Vec3(path[index]) + spoke * path[index].w);
        }
    }
    return Loft(rings);
}

Surface Sheet(std::span<const Vec2> outline) {
    Surface surface;
    std::vector<Vec2> points = Anticlockwise(outline);
    // Cuts off one ear at a time until fewer than three points are left, or none of them is an
    // ear. Four points give two triangles.
    for (size_t tip = 0; points.size() >= 3 && tip < points.size();) {
        const Vec2 before = points[(tip + points.size() - 1) % points.size()];
        const Vec2 after = points[(tip + 1) % points.size()];
        if (!IsEar(points, before, points[tip], after)) {
            ++tip;
            continue;
        }
        AddFace(surface, {Vec3(before, 0.0f)}, {Vec3(points[tip], 0.0f)}, {Vec3(after, 0.0f)});
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(tip));
        // Removing a tip can turn an earlier corner into an ear, so the search starts over.
        tip = 0;
    }
    return GradedByHeight(surface);
}

Surface Blade(std::span<const Vec2> outline, float depth) {
    const Vec2 middle = BoundsOf(Sheet(outline)).Middle();
    const Ring edge = Closed(Anticlockwise(outline), 0.0f);
    // As many copies of one point as the edge has, because Loft needs rings of equal length.
    const Ring back(edge.size(), Vec3(middle, -depth / 2.0f));
    const Ring front(edge.size(), Vec3(middle, depth / 2.0f));
    return GradedByHeight(Loft({back, edge, front}));
}

Surface Prism(std::span<const Vec2> outline, float depth) {
    const std::vector<Vec2> points = Anticlockwise(outline);
    Surface surface = Loft({Closed(points, -depth / 2.0f), Closed(points, depth / 2.0f)});
    Surface ends = Sheet(outline);
    AddBackFaces(ends);
    for (Face& face : ends) {
        // The sheet looks towards +Z and its back faces towards -Z, so the normal tells which end
        // a face closes.
        const float z = face.Normal().z * depth / 2.0f;
        for (Corner& corner : face.corners) {
            corner.position.z = z;
        }
    }
    Append(surface, ends);
    return GradedByHeight(surface);
}

Surface Ground(std::span<const Vec3> rows, Vec2 span, float step) {
    std::vector<Ring> rings;
    for (const Vec3& row : rows) {
        Ring& ring = rings.emplace_back();
        // X runs downwards so that the land looks up when the rows' z rises. The last point
        // reaches or passes the low end: a span from 0 to 10 with a step of 4 gives 10, 6, 2 and
        // -2. The step must be positive.
        for (float x = span.y; x > span.x - step; x -= step) {
            const Vec3 point(x, row.y, row.x);
            // Even a level row meanders a little, so that a path's edge is no ruled line.
            const float sway = std::min(step * 0.12f, 0.3f + row.z);
            // At most a quarter of a step sideways, so neighbours cannot change places. The
            // offsets depend only on the point, so the same row with the same span and step comes
            // out alike in two pieces of ground.
            const Vec3 offset(Scramble(point, 1) * step * 0.25f, Scramble(point, 2) * row.z, Scramble(point, 3) * sway);
            ring.push_back(point + offset);
        }
    }
    return Loft(rings);
}

// Starts at the top and runs clockwise; the shapes that take an outline turn it round themselves.
std::vector<Vec2> Oval(int sides) {
    std::vector<Vec2> outline;
    for (int side = 0; side < sides; ++side) {
        const float angle = glm::two_pi<float>() * Share(side, sides);
        outline.emplace_back(0.5f * std::sin(angle), 0.5f * std::cos(angle));
    }
    return outline;
}

std::vector<Vec2> Star(int points, float waist) {
    std::vector<Vec2> outline = Oval(points * 2);
    // Tips have even indices, so the first one points up. Five points make an outline of 10.
    for (size_t index = 1; index < outline.size(); index += 2) {
        outline[index] *= waist;
    }
    return outline;
}

}  // namespace ff::builder
