/*
 * Works on surfaces as plain lists of triangles, which share no corners: it adds, moves and shades
 * faces, casts rays at them and colours them. The order of a face's corners tells its front, and
 * normals, rays and mirroring all depend on it. Faces that meet are recognised by rounded
 * positions alone. Scramble replaces a random generator with a hash of place and salt, so results
 * repeat.
 */
#include "tools/content/sculpt/Surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace ff::builder {
namespace {

constexpr float kTiny = 1e-9f;

// Points to the side from which the corners run anticlockwise; its length is twice the area.
Vec3 AreaVector(const Face& face) {
    const auto& [a, b, c] = face.corners;
    return glm::cross(b.position - a.position, c.position - a.position);
}

std::optional<float> Intersect(const Face& face, Vec3 origin, Vec3 direction) {
    const Vec3 first = face.corners[1].position - face.corners[0].position;
    const Vec3 second = face.corners[2].position - face.corners[0].position;
    const Vec3 across = glm::cross(direction, second);
    const float facing = glm::dot(first, across);
    // Leaves out faces seen edge-on and from behind, so a ray passes through the back of a face.
    if (facing < kTiny) {
        return std::nullopt;
    }
    // The slack keeps a ray from slipping between two neighbours.
    constexpr float kSlack = 1e-4f;
    const Vec3 offset = origin - face.corners[0].position;
    const float u = glm::dot(offset, across) / facing;
    if (u < -kSlack || u > 1.0f + kSlack) {
        return std::nullopt;
    }
    const Vec3 lifted = glm::cross(offset, first);
    const float v = glm::dot(direction, lifted) / facing;
    // Measured in lengths of the direction, so callers pass a unit vector to get a plain distance.
    const float distance = glm::dot(second, lifted) / facing;
    if (v < -kSlack || u + v > 1.0f + kSlack || distance < 0.0f) {
        return std::nullopt;
    }
    return distance;
}

// Looks back at the face from 10 units away, straight on and at a slant, towards its middle and
// near each corner. The neighbours include the face itself, so a hit at about 10 means that
// nothing covers the point; one such view is enough to keep the face.
bool IsBuried(const Face& face, const Surface& neighbours) {
    constexpr float kFar = 10.0f;
    constexpr float kClearance = 0.002f;
    const Vec3 normal = face.Normal();
    const Vec3 middle = face.Middle();
    for (const Corner& corner : face.corners) {
        const Vec3 outwards = glm::normalize(corner.position - middle);
        // Slightly inside the corner, since at the very edge the ray could hit an adjoining face.
        for (const Vec3& point : {glm::mix(middle, corner.position, 0.97f), middle}) {
            for (const Vec3& view : {normal, glm::normalize(normal + outwards * 2.0f)}) {
                const auto hit = CastRay(neighbours, point + view * kFar, -view);
                if (!hit || *hit > kFar - kClearance) {
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace

Vec3 Face::Normal() const {
    return glm::normalize(AreaVector(*this));
}

Vec3 Face::Middle() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

// Swapping two corners reverses the face, and the corner normals have to follow by hand.
void Face::TurnOver() {
    std::swap(corners[1], corners[2]);
    for (Corner& corner : corners) {
        corner.normal = -corner.normal;
    }
}

Bounds BoundsOf(const Surface& surface) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    Bounds bounds{Vec3(kHuge), Vec3(-kHuge)};
    for (const Face& face : surface) {
        for (const Corner& corner : face.corners) {
            bounds.low = glm::min(bounds.low, corner.position);
            bounds.high = glm::max(bounds.high, corner.position);
        }
    }
    // Without faces the limits would still be the inverted extremes.
    return surface.empty() ? Bounds{} : bounds;
}

void AddFace(Surface& surface, const Corner& a, const Corner& b, const Corner& c) {
    const Face face{{a, b, c}};
    // A face without area has no direction to normalise. Loft counts on this to drop half a quad
    // where a ring is a single point.
    if (glm::length(AreaVector(face)) > 1e-6f) {
        surface.push_back(face);
    }
}

void Append(Surface& surface, const Surface& more) {
    surface.insert(surface.end(), more.begin(), more.end());
}

void AddBackFaces(Surface& surface) {
    Surface backs = surface;
    for (Face& face : backs) {
        face.TurnOver();
    }
    Append(surface, backs);
}

void Transform(Surface& surface, const Mat4& matrix) {
    // Keeps normals square to the surface under uneven scaling: doubling X turns (0.71, 0.71, 0)
    // into (0.45, 0.89, 0). The matrix must have an inverse.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(matrix) < 0.0f;
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            corner.position = matrix * Vec4(corner.position, 1.0f);
            corner.normal = glm::normalize(forNormals * corner.normal);
        }
        // Mirroring reverses the order of the corners, and the swap makes the face look outwards
        // again. The normals were mirrored above and are not negated here.
        if (mirrors) {
            std::swap(face.corners[1], face.corners[2]);
        }
    }
}

// First collects the directions that meet at each place, then averages for each corner those
// within the crease angle of its own face. Positions count as one place when they round to the
// same 1/2000 of a unit, which also closes the seam of a lathe.
void ComputeNormals(Surface& surface, float creaseDegrees) {
    const auto cell = [](Vec3 position) {
        const glm::ivec3 rounded = glm::round(position * 2000.0f);
        return std::array{rounded.x, rounded.y, rounded.z};
    };
    std::map<std::array<int, 3>, std::vector<Vec3>> meeting;
    for (const Face& face : surface) {
        const Vec3 normal = face.Normal();
        for (const Corner& corner : face.corners) {
            // The two halves of a quad count once, or the shading would lean along their diagonal.
            std::vector<Vec3>& normals = meeting[cell(corner.position)];
            if (std::ranges::none_of(normals, [&](Vec3 known) { return glm::dot(known, normal) > 0.999f; })) {
                normals.push_back(normal);
            }
        }
    }

    // The slack exceeds the 0.001 by which a face may differ from the known direction that stands
    // for it, so a face finds at least that one. A crease of 0 gives 0.998 and flat shading; 60
    // gives 0.498.
    const float limit = std::cos(glm::radians(creaseDegrees)) - 0.002f;
    for (Face& face : surface) {
        const Vec3 normal = face.Normal();
        for (Corner& corner : face.corners) {
            Vec3 sum(0.0f);
            for (const Vec3& other : meeting[cell(corner.position)]) {
                sum += glm::dot(other, normal) >= limit ? other : Vec3(0.0f);
            }
            corner.normal = glm::normalize(sum);
        }
    }
}

// Returns the nearest front that the ray meets, or nothing. It tries each face in turn, so the
// cost grows with the surface.
std::optional<float> CastRay(std::span<const Face> faces, Vec3 origin, Vec3 direction) {
    std::optional<float> nearest;
    for (const Face& face : faces) {
        const auto distance = Intersect(face, origin, direction);
        if (distance && (!nearest || *distance < *nearest)) {
            nearest = distance;
        }
    }
    return nearest;
}

void RemoveBuriedFaces(Surface& surface) {
    // Only faces of the same bone can bury each other, as those move together. The copies also
    // keep the test unaffected by faces already erased.
    std::map<std::string, Surface> byBone;
    for (const Face& face : surface) {
        byBone[face.bone].push_back(face);
    }
    std::erase_if(surface, [&](const Face& face) { return IsBuried(face, byBone[face.bone]); });
}

float Scramble(Vec3 point, int salt) {
    // Points that round to the same 1/200 of a unit get the same value.
    const glm::ivec3 cell = glm::round(point * 200.0f);
    uint32_t bits = 0x9E3779B9u;
    for (const int word : {cell.x, cell.y, cell.z, salt}) {
        bits = (bits ^ static_cast<uint32_t>(word)) * 0x85EBCA6Bu;
        bits ^= bits >> 15;
        bits *= 0xC2B2AE35u;
        bits ^= bits >> 13;
    }
    // The upper 24 bits divided by 2^23 reach from 0 to just under 2, which gives -1 to just under
    // 1.
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

// Needs at least one stop. With three stops, 0.75 gives place 1.5, half-way between the second and
// the third; at 1 the next stop is held at the last.
Vec4 Gradient(std::span<const Vec4> stops, float along) {
    const float place = std::clamp(along, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<size_t>(place);
    const size_t after = std::min(before + 1, stops.size() - 1);
    return glm::mix(stops[before], stops[after], place - static_cast<float>(before));
}

}  // namespace ff::builder
