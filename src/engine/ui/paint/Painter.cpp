#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

namespace ff {
namespace {

struct Point {
    Vec2 position;
    Vec2 uv;
};

// Each side of the clip and of a wedge can add one point to a quad.
struct Polygon {
    std::array<Point, 10> points;
    size_t count = 0;

    void Add(const Point& point) { points[std::min(count++, points.size() - 1)] = point; }
};

// Keeps what lies on the inward side of a line through a point.
Polygon Cut(const Polygon& polygon, Vec2 through, Vec2 inward) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Point& from = polygon.points[i];
        const Point& to = polygon.points[(i + 1) % polygon.count];
        const float fromInside = glm::dot(from.position - through, inward);
        const float toInside = glm::dot(to.position - through, inward);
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

// Sampling a texture costs the rasteriser more than the call of its own that a plain quad takes, once the quad covers
// this much of the frame (in square units).
constexpr float kPlainQuadArea = 1280.0f * 720.0f / 16.0f;

float BoundingArea(const Polygon& polygon) {
    Vec2 low = polygon.points[0].position;
    Vec2 high = low;
    for (const Point& point : std::span(polygon.points).first(polygon.count)) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    const Vec2 size = high - low;
    return size.x * size.y;
}

Vec2 Apply(const Mat4& matrix, Vec2 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

// The bits of the whole product with a point at z 0, less the fourth row, which nothing reads.
Vec3 ToWorld(const Mat4& matrix, Vec2 point) {
    const Vec3 inPlane = Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y;
    return inPlane + (Vec3(matrix[2]) * 0.0f + Vec3(matrix[3]));
}

}  // namespace

Painter::Painter(QuadBatch& quads, Pages& pages, const Mat4& frameToWorld)
    : _quads(quads), _pages(pages), _screenToWorld(glm::translate(frameToWorld, Vec3(-kScreenSize / 2.0f, 0.0f))) {}

void Painter::BeginWidget(const Object& object, const UiContext& context) {
    _context = context;
    _wedge.reset();
    _onPixels = false;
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
        _onPixels = true;
    }
}

void Painter::Draw(const Box2& rect, const Region& region, const Brush& brush) {
    const Box2& uv = region.uv;
    Polygon polygon;
    polygon.Add({rect.min, uv.min});
    polygon.Add({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}});
    polygon.Add({rect.max, uv.max});
    polygon.Add({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}});
    if (_wedge) {
        polygon = Cut(polygon, _wedge->tip, {-_wedge->from.y, _wedge->from.x});
        polygon = Cut(polygon, _wedge->tip, {_wedge->to.y, -_wedge->to.x});
    }

    const Box2& clip = _context.clip;
    bool inside = true;
    for (Point& point : std::span(polygon.points).first(polygon.count)) {
        point.position = Apply(_localToScreen, point.position);
        inside = inside && Contains(clip, point.position);
    }
    if (!inside) {
        for (const Vec2& axis : {Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f)}) {
            polygon = Cut(Cut(polygon, clip.min, axis), clip.max, -axis);
        }
    }

    const Color color = brush.color * _context.tint;
    if (polygon.count < 3) {
        return;
    }
    QuadStyle style{region.texture, brush.additive, brush.grey || _context.greyed, region.opaque};
    // A white picture shows its colour alone, which a plain quad draws to the same pixels without reading the page.
    if (region.white && BoundingArea(polygon) >= kPlainQuadArea) {
        style.texture = nullptr;
    }
    if (brush.outline) {
        style.outline = *brush.outline * _context.tint;
    }
    const auto corner = [&](size_t index) {
        const Point& point = polygon.points[std::min(index, polygon.count - 1)];
        return QuadCorner{ToWorld(_screenToWorld, point.position), point.uv, color};
    };
    for (size_t i = 1; i + 1 < polygon.count; i += 2) {
        _quads.Add({corner(0), corner(i), corner(i + 1), corner(i + 2)}, style);
    }
}

}  // namespace ff
