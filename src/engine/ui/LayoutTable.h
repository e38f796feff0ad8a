// Lays its shown children out in rows, in child order: when first shown, and after that on request. It starts at the
// top of its rectangle, except that a single row is centred on the rectangle's height.
//
// Attributes: size, pivot, columns (1; 0 puts all in one row), cell ("w h", with each child's origin in the middle;
// without it children are measured), gap (0 0), align (center, left, right: where the block lies in the width),
// centered (false; true gathers whatever there is in the middle, a short last row too).
#pragma once

#include "engine/ui/UiElement.h"

namespace ff {

class LayoutTable : public UiBox {
public:
    void Reposition();

    // Spares the work for rows that are scrolled far out of sight.
    bool ShapeChild(const Object& child, UiContext& context) const override;

private:
    void Configure(const Attributes& attributes) override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnStarted() override { Reposition(); }
    Box2 CellOf(const Object& child) const;

    PROPERTY(int, _columns, 1);
    PROPERTY(Vec2, _cell, 0.0f, 0.0f);
    PROPERTY(Vec2, _gap, 0.0f, 0.0f);
    PROPERTY(bool, _centered, false);
    Vec2 _align{0.5f, 0.5f};
};

}  // namespace ff
