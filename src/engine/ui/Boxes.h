// Arithmetic on fractions and upright boxes.
#pragma once

#include "engine/render/Picture.h"

namespace ff {

inline constexpr Box2 kNowhere{{0.0f, 0.0f}, {0.0f, 0.0f}};

// To 0..1. Not-a-number, which 0 / 0 gives, counts as 0.
inline float ClampFraction(float value) {
    // Comparisons with not-a-number are false, so it takes the second branch.
    return value > 0.0f ? glm::min(value, 1.0f) : 0.0f;
}

inline Vec2 Center(const Box2& box) {
    return (box.min + box.max) * 0.5f;
}

inline bool IsEmpty(const Box2& box) {
    // Negating the whole test makes inverted boxes and those with not-a-number count as empty.
    return !(box.min.x < box.max.x && box.min.y < box.max.y);
}

inline bool Contains(const Box2& box, Vec2 point) {
    // The far edges are outside, so a point on the border of two adjoining boxes is in one of them
    // only.
    return point.x >= box.min.x && point.x < box.max.x && point.y >= box.min.y && point.y < box.max.y;
}

inline Box2 Intersection(const Box2& a, const Box2& b) {
    // Boxes that lie apart give a minimum beyond the maximum, which IsEmpty reports.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline Box2 Union(const Box2& a, const Box2& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

inline Box2 Moved(const Box2& box, Vec2 offset) {
    return {box.min + offset, box.max + offset};
}

inline Box2 Grown(const Box2& box, Vec2 margin) {
    return {box.min - margin, box.max + margin};
}

// The upright box around a transformed one.
inline Box2 Transformed(const Mat4& matrix, const Box2& box) {
    const Vec2 center(matrix * Vec4(Center(box), 0.0f, 1.0f));
    const Vec2 half = box.Size() * 0.5f;
    // A box of 2 by 2 turned by 45 degrees has half sizes of 0.707 + 0.707, about 1.41.
    return Grown({center, center}, glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y);
}

}  // namespace ff
