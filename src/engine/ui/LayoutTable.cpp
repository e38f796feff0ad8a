/*
 * Places the active children in rows by measuring them all first, taking each column's widest and
 * each row's tallest cell, then moving each child so that the middle of its cell lands in its
 * slot. Rows go downward, which is toward smaller y. With a fixed cell size, ShapeChild also skips
 * children that lie outside the clip.
 */
#include "engine/ui/LayoutTable.h"

#include <algorithm>

#include "engine/ui/Pivot.h"
#include "engine/ui/UiTree.h"

namespace ff {
namespace {

// The sum of the extents before `end`, with a gap after each.
float Offset(const std::vector<float>& extents, size_t end, float gap) {
    // Extents 100 and 50 with a gap of 10 give 170. Callers that want the whole block take the
    // last gap off again, for 160.
    float offset = 0.0f;
    for (size_t i = 0; i < end; ++i) {
        offset += extents[i] + gap;
    }
    return offset;
}

}  // namespace

REGISTER_COMPONENT(LayoutTable);

void LayoutTable::Reposition() {
    std::vector<std::pair<Object*, Box2>> cells;
    for (const auto& child : Owner().Children()) {
        if (child->IsActiveSelf()) {
            cells.emplace_back(child.get(), CellOf(*child));
        }
    }
    // Besides having nothing to place, a single row would have zero columns to divide by.
    if (cells.empty()) {
        return;
    }

    // A grid's columns stay where they are while it fills.
    const size_t columns = _columns > 0 ? _columns : cells.size();
    // Columns that have no child yet keep this width, the fixed one or the first child's; fill_n
    // below clears the rest, so that they take their width from their own cells.
    std::vector<float> widths(columns, _cell.x > 0.0f ? _cell.x : cells.front().second.Size().x);
    // Rounded up: 7 cells in 3 columns make 3 rows.
    std::vector<float> heights((cells.size() + columns - 1) / columns);
    std::fill_n(widths.begin(), std::min(columns, cells.size()), 0.0f);
    for (size_t i = 0; i < cells.size(); ++i) {
        widths[i % columns] = std::max(widths[i % columns], cells[i].second.Size().x);
        heights[i / columns] = std::max(heights[i / columns], cells[i].second.Size().y);
    }

    const Box2 rect = LocalRect();
    const float height = Offset(heights, heights.size(), _gap.y) - _gap.y;
    const float top = _columns > 0 && !_centered ? rect.max.y : Center(rect).y + height / 2.0f;
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t column = i % columns;
        const size_t row = i / columns;
        // When centered, a short last row is aligned by its own width: with 7 cells in 3 columns
        // it counts one column, not three.
        const size_t filled = _centered ? std::min(columns, cells.size() - row * columns) : columns;
        const float left = rect.min.x + (_size.x - Offset(widths, filled, _gap.x) + _gap.x) * _align.x;
        const Vec2 middle(left + Offset(widths, column, _gap.x) + widths[column] / 2.0f,
                          top - Offset(heights, row, _gap.y) - heights[row] / 2.0f);
        const auto& [child, cell] = cells[i];
        // A measured cell need not have the child's origin in its middle, so the difference is
        // taken off. Depth is kept.
        child->SetLocalPosition(Vec3(middle - Center(cell), child->LocalPosition().z));
    }
}

bool LayoutTable::ShapeChild(const Object& child, UiContext& context) const {
    // Without a fixed cell the reach is unknown, so the child is always shaped.
    if (_cell.x <= 0.0f || _cell.y <= 0.0f) {
        return true;
    }
    // A row may reach half a cell beyond its own.
    const Box2 reach = Moved({-_cell, _cell}, child.LocalPosition());
    return !IsEmpty(Intersection(context.clip, Transformed(context.worldToScreen * Owner().WorldMatrix(), reach)));
}

void LayoutTable::Configure(const Attributes& attributes) {
    UiBox::Configure(attributes);
    ReadPivot(attributes, "align", _align);
}

void LayoutTable::CopyFrom(const Component& original, const CopyMap& map) {
    UiBox::CopyFrom(original, map);
    _align = static_cast<const LayoutTable&>(original)._align;
}

// Around the child's origin.
Box2 LayoutTable::CellOf(const Object& child) const {
    Box2 cell{-_cell / 2.0f, _cell / 2.0f};
    const std::optional<Box2> bounds = _cell.x > 0.0f && _cell.y > 0.0f ? std::nullopt : BoundsInParent(child);
    for (int axis = 0; axis < 2 && bounds; ++axis) {
        if (_cell[axis] <= 0.0f) {
            // Bounds in the parent's space become offsets from the origin: a child at 40 that
            // spans 10 to 90 gets -30 to 50.
            cell.min[axis] = bounds->min[axis] - child.LocalPosition()[axis];
            cell.max[axis] = bounds->max[axis] - child.LocalPosition()[axis];
        }
    }
    return cell;
}

}  // namespace ff
