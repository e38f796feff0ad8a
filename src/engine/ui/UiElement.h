// What the components of a UI tree share: a rectangle, and a say in how the objects below them are shown.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Members.h"
#include "engine/ui/Boxes.h"

namespace ff {

// What an object inherits from the elements on it and above it.
struct UiContext {
    // From the world to screen points, which scrolling and pressed looks add to.
    Mat4 worldToScreen{1.0f};
    Box2 clip{{0.0f, 0.0f}, kScreenSize};
    Color tint;
    int depth = 0;
    bool greyed = false;
    bool takesInput = true;
};

enum class UiPurpose { kGeometry, kPainting };

class Widget;

class UiElement : public Component {
public:
    // Cheaper than a cast, for the walk over a tree that every frame makes.
    virtual Widget* AsWidget() { return nullptr; }
    // Applies to its own object and everything below, whether or not the component is enabled.
    virtual void Shape(UiContext& /*context*/, UiPurpose) const {}
    // Applies to one child and everything below it. False leaves that child out.
    virtual bool ShapeChild(const Object& /*child*/, UiContext& /*context*/) const { return true; }
};

// Attributes: size="w h"; pivot, the point of the rectangle that lies at the object's origin (center).
class UiBox : public UiElement {
public:
    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }

    // From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    virtual Box2 LocalRect() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }
    // In screen points, scrolled but not clipped.
    virtual Box2 ScreenRect() const;

protected:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    virtual void OnResized() {}

    // Gives the object a hit area of this rectangle, unless it has one.
    void EnsureHitArea();

    Vec2 _size{0.0f, 0.0f};
    Vec2 _pivot{0.5f, 0.5f};
};

}  // namespace ff
