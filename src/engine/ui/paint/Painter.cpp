#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace ff {
namespace {

// Each side of the clip can add one point to a quad.
struct Polygon {
    std::array<Painter::Point, 8> points;
    size_t count = 0;

    void Add(const Painter::Point& point) { points[std::min(count++, points.size() - 1)] = point; }
};

// Keeps what lies on one side (+1 above, -1 below) of a limit.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Painter::Point& from = polygon.points[i];
        const Painter::Point& to = polygon.points[(i + 1) % polygon.count];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0.0f) {
            kept.Add(from);
        }
        if (fromInside * toInside < 0.0f) {
            const float share = fromInside / (fromInside - toInside);
            kept.Add({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)});
        }
    }
    kept.count = std::min(kept.count, kept.points.size());
    return kept;
}

Vec2 Apply(const Mat4& matrix, Vec2 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

}  // namespace

Painter::Painter(QuadBatch& quads, Pages& pages, const Mat4& frameToWorld)
    : _quads(quads), _pages(pages), _screenToWorld(glm::translate(frameToWorld, Vec3(-kScreenSize / 2.0f, 0.0f))) {}

void Painter::BeginWidget(const Object& object, const UiContext& context) {
    _context = context;
    _localToScreen = context.worldToScreen * object.WorldMatrix();
}

float Painter::Scale() const {
    return std::max(glm::length(Vec2(_localToScreen[0])), glm::length(Vec2(_localToScreen[1])));
}

bool Painter::IsVisible(const Box2& rect) const {
    return !IsEmpty(Intersection(Transformed(_localToScreen, rect), _context.clip));
}

void Painter::ClipTo(const Box2& rect) {
    _context.clip = Intersection(_context.clip, Transformed(_localToScreen, rect));
}

void Painter::SnapToPixels(Vec2 point) {
    constexpr float kTolerance = 1e-3f;
    if (std::abs(_localToScreen[0].x - 1.0f) < kTolerance && std::abs(_localToScreen[1].y - 1.0f) < kTolerance) {
        const Vec2 pixel = Apply(_localToScreen, point) * _pages.Density();
        // Off the half, so that rounding errors cannot part widgets that are meant to meet.
        const Vec2 shift = (glm::floor(pixel + 0.51f) - pixel) / _pages.Density();
        _localToScreen[3] += Vec4(shift, 0.0f, 0.0f);
    }
}

void Painter::Draw(const Box2& rect, const Region& region, const Brush& brush) {
    const Box2& uv = region.uv;
    const Point corners[] = {{rect.min, uv.min},
                             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                             {rect.max, uv.max},
                             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}};
    Draw(corners, region.texture, brush);
}

void Painter::Draw(std::span<const Point> shape, const Texture* texture, const Brush& brush) {
    Polygon polygon;
    bool inside = true;
    for (const Point& point : shape) {
        const Vec2 position = Apply(_localToScreen, point.position);
        inside = inside && Contains(_context.clip, position);
        polygon.Add({position, point.uv});
    }
    for (int axis = 0; axis < 2 && !inside; ++axis) {
        polygon = Cut(Cut(polygon, axis, _context.clip.min[axis], 1.0f), axis, _context.clip.max[axis], -1.0f);
    }

    const Color color = brush.color * _context.tint;
    const QuadStyle style{texture, brush.additive, brush.grey || _context.greyed};
    const auto corner = [&](size_t index) {
        const Point& point = polygon.points[std::min(index, polygon.count - 1)];
        return QuadCorner{Vec3(_screenToWorld * Vec4(point.position, 0.0f, 1.0f)), point.uv, color};
    };
    for (size_t i = 1; i + 1 < polygon.count; i += 2) {
        _quads.Add({corner(0), corner(i), corner(i + 1), corner(i + 2)}, style);
    }
}

}  // namespace ff
