/*
 * Gives elements their size and local position in two passes over a tree of boxes. Building a box
 * reads its attributes, builds the boxes of its children and then measures itself, so sizes that
 * depend on content are settled from the leaves up. Place then goes from the root down: a box
 * takes its size out of the room it is given, writes the result to its element and hands rooms to
 * its children. Measuring has to be complete first, because lines and grids share out room by what
 * their children measured.
 */
#include "engine/ui/layout/Arranger.h"

#include <algorithm>

#include "engine/ui/Pivot.h"

namespace ff::layout {
namespace {

enum class Flow { kFree, kRow, kColumn, kGrid };
enum class Justify { kStart, kCenter, kEnd, kSpread };

struct Length {
    enum Kind { kUnset, kFixed, kFill, kWrap };

    Kind kind = kUnset;
    float units = 0.0f;
};

// Like the frame, these have y up: `min` is the left and the bottom.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return glm::max(max - min, Vec2(0.0f)); }
};

struct Insets {
    Vec2 low{0.0f};
    Vec2 high{0.0f};

    Vec2 Total() const { return low + high; }
    Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

// "all", "x y" or "left top right bottom".
Insets ReadInsets(const Attributes& attributes, std::string_view name) {
    const std::vector<float> n = attributes.Get(name, std::vector{0.0f});
    // One number serves as both front and back, so "10" gives 10 on all four sides, and "10 4"
    // gives 10 at the left and right and 4 below and above.
    if (n.size() == 1 || n.size() == 2) {
        return {{n.front(), n.back()}, {n.front(), n.back()}};
    }
    if (n.size() == 4) {
        return {{n[0], n[3]}, {n[2], n[1]}};
    }
    attributes.Reject(name);
    return {};
}

bool ParseLength(std::string_view word, Length& length) {
    length.kind = word == "fill" ? Length::kFill : word == "auto" ? Length::kWrap : Length::kFixed;
    return length.kind != Length::kFixed || ParseValue(word, length.units);
}

// An element with its geometry attributes read.
class Box {
public:
    explicit Box(Element& element) : _element(element), _attributes(element.attributes) {
        ReadFlow();
        ReadLengths();
        ReadPlacement();
        for (Element& child : element.children) {
            if (!child.IsComponent()) {
                _children.emplace_back(child);
            }
        }
        Measure();
    }

    // `area` is the room it is given, around its parent's origin.
    void Place(const Rect& area, bool inFlow) {
        const Rect room = _margin.Inside(area);
        Vec2 size;
        for (int axis = 0; axis < 2; ++axis) {
            size[axis] = Fills(axis) ? room.Size()[axis] : _lengths[axis].units;
        }
        // The anchor splits the room left over: 40 wide in a room of 100 with anchor 0.5 starts 30
        // from the left. A box larger than its room sticks out by the same split.
        const Vec2 corner = room.min + (room.Size() - size) * _anchor;
        // A position with no anchor is the literal local position, which is what code that moves things expects.
        const bool literal = !inFlow && _attributes.Has("position") && !_attributes.Has("anchor");

        _element.size = size;
        // The position is where the pivot lands, so 40 wide at 30 with pivot 0.5 goes to 50. In a
        // flow, `position` shifts the element from its cell without moving its neighbours.
        _element.position = _offset + (literal ? Vec3(0.0f) : Vec3(corner + size * _pivot, 0.0f));
        // Children are placed about this pivot: 200 wide with pivot 0.5 gives them -100 to 100.
        PlaceChildren({-size * _pivot, size * (1.0f - _pivot)});
    }

private:
    void ReadFlow() {
        const std::string& tag = _element.tag;
        _flow = tag == "Row" ? Flow::kRow : tag == "Column" ? Flow::kColumn : tag == "Grid" ? Flow::kGrid : Flow::kFree;
        // Fixed by the tag before `flow` is read: another tag with flow="row" lines up its
        // children as a row does, but still fills its room by default.
        _wrapsByDefault = _flow != Flow::kFree;
        _attributes.Read("flow", _flow, {{"row", Flow::kRow}, {"column", Flow::kColumn}, {"grid", Flow::kGrid}});
        if (_flow == Flow::kFree) {
            return;
        }
        _attributes.Read("gap", _gap);
        _justify = _flow == Flow::kRow ? Justify::kCenter : Justify::kStart;
        _attributes.Read("justify", _justify,
                         {{"start", Justify::kStart},
                          {"center", Justify::kCenter},
                          {"end", Justify::kEnd},
                          {"spread", Justify::kSpread}});
        if (_flow == Flow::kGrid) {
            _columns = std::max(1, _attributes.Get("columns", 1));
        }
    }

    void ReadLengths() {
        const auto words = _attributes.Get("size", std::vector<std::string>{});
        const char* const names[] = {"width", "height"};
        for (int axis = 0; axis < 2; ++axis) {
            if (!words.empty() && !ParseLength(axis == 0 ? words.front() : words.back(), _lengths[axis])) {
                _attributes.Reject("size");
            }
            // Read after `size`, so these win on their own axis: size="fill 40" with width="80"
            // gives 80 by 40.
            const std::string* word = _attributes.Find(names[axis]);
            if (word && !ParseLength(*word, _lengths[axis])) {
                _attributes.Reject(names[axis]);
            }
        }
    }

    void ReadPlacement() {
        ReadPivot(_attributes, "anchor", _anchor);
        ReadPivot(_attributes, "pivot", _pivot);
        _margin = ReadInsets(_attributes, "margin");
        _padding = ReadInsets(_attributes, "padding");
        _attributes.Read("float", _floats);

        const std::vector<float> n = _attributes.Get("position", std::vector{0.0f, 0.0f});
        if (n.size() == 2 || n.size() == 3) {
            _offset = {n[0], n[1], n.size() == 3 ? n[2] : 0.0f};
        } else {
            _attributes.Reject("position");
        }
    }

    bool Fills(int axis) const { return _lengths[axis].kind == Length::kFill; }
    bool Flows(const Box& child) const { return _flow != Flow::kFree && !child._floats; }
    bool RunsAlong(int axis) const { return _flow == (axis == 0 ? Flow::kRow : Flow::kColumn); }
    // What it takes up before any spare room is shared out.
    float Extent(int axis) const { return (Fills(axis) ? 0.0f : _lengths[axis].units) + _margin.Total()[axis]; }

    int FlowingCount() const {
        return static_cast<int>(std::ranges::count_if(_children, [this](const Box& child) { return Flows(child); }));
    }

    int FillingCount(int axis) const {
        const auto fills = [&](const Box& child) { return Flows(child) && child.Fills(axis); };
        return static_cast<int>(std::ranges::count_if(_children, fills));
    }

    // Rows are rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    int GridCount(int axis) const { return axis == 0 ? _columns : (FlowingCount() + _columns - 1) / _columns; }

    float ContentExtent(int axis) const {
        float sum = 0.0f;
        float largest = 0.0f;
        for (const Box& child : _children) {
            if (!child._floats) {
                sum += child.Extent(axis);
                largest = std::max(largest, child.Extent(axis));
            }
        }
        if (_flow == Flow::kGrid) {
            // Cells are as large as the largest child, with one gap fewer than cells: 3 columns of
            // 50 with gap 10 take 3 * 60 - 10 = 170. No rows would give minus one gap, hence the
            // zero.
            return std::max(0.0f, GridCount(axis) * (largest + _gap[axis]) - _gap[axis]);
        }
        return RunsAlong(axis) ? sum + std::max(0, FlowingCount() - 1) * _gap[axis] : largest;
    }

    // A row, column or grid wraps its children unless one of them wants to fill it. Everything else fills.
    void Measure() {
        for (int axis = 0; axis < 2; ++axis) {
            Length& length = _lengths[axis];
            if (length.kind == Length::kUnset) {
                // For the width, and along a column, one filling child is enough. For the height
                // of a row or grid all flowing children must fill, so a child 40 high beside a
                // filling one keeps the row at 40. Without children that test holds too, and the
                // height fills.
                const bool stretched =
                    RunsAlong(axis) || axis == 0 ? FillingCount(axis) > 0 : FillingCount(axis) == FlowingCount();
                length.kind = _wrapsByDefault && !stretched ? Length::kWrap : Length::kFill;
            }
            if (length.kind == Length::kWrap) {
                length.units = ContentExtent(axis) + _padding.Total()[axis];
            }
        }
    }

    void PlaceChildren(const Rect& bounds) {
        const Rect inner = _padding.Inside(bounds);
        for (Box& child : _children) {
            if (!Flows(child)) {
                child.Place(child._floats ? bounds : inner, false);
            }
        }
        if (_flow == Flow::kGrid) {
            PlaceGrid(inner);
        } else if (_flow != Flow::kFree) {
            PlaceLine(inner, _flow == Flow::kRow ? 0 : 1);
        }
    }

    void PlaceLine(const Rect& inner, int axis) {
        const int filling = FillingCount(axis);
        // Spare room goes to filling children in equal shares, or else to the justification. In
        // 300 with gap 10, a fixed 100 leaves 190 for one filling child; two fixed 100s leave a
        // slack of 90, so centered they start at 45. When room is short, slack is negative and a
        // centered line overflows evenly at both ends.
        const float spare = inner.Size()[axis] - ContentExtent(axis);
        const float share = filling > 0 ? std::max(0.0f, spare) / filling : 0.0f;
        const float slack = filling > 0 ? 0.0f : spare;
        // The maximum keeps a single child from dividing by zero; it stays at the start.
        const float gap = _gap[axis] + (_justify == Justify::kSpread ? slack / std::max(1, FlowingCount() - 1) : 0.0f);

        float cursor = _justify == Justify::kCenter ? slack / 2 : _justify == Justify::kEnd ? slack : 0.0f;
        for (Box& child : _children) {
            if (!Flows(child)) {
                continue;
            }
            const float extent = child.Extent(axis) + (child.Fills(axis) ? share : 0.0f);
            Rect cell = inner;
            // Columns run down from the top, against y. Across the line the cell keeps the full
            // inner size, and the child's own anchor places it there.
            cell.min[axis] = axis == 0 ? inner.min.x + cursor : inner.max.y - cursor - extent;
            cell.max[axis] = cell.min[axis] + extent;
            child.Place(cell, true);
            cursor += extent + gap;
        }
    }

    void PlaceGrid(const Rect& inner) {
        const Vec2 counts(GridCount(0), std::max(1, GridCount(1)));
        // Adding one gap makes the steps equal: 320 wide with gap 10 in 3 columns gives steps of
        // 110 and cells of 100.
        const Vec2 step = (inner.Size() + _gap) / counts;
        int index = 0;
        for (Box& child : _children) {
            if (Flows(child)) {
                const Vec2 topLeft =
                    Vec2(inner.min.x, inner.max.y) + step * Vec2(index % _columns, -(index / _columns));
                const Vec2 size = step - _gap;
                child.Place({topLeft - Vec2(0.0f, size.y), topLeft + Vec2(size.x, 0.0f)}, true);
                ++index;
            }
        }
    }

    // Boxes refer to elements inside `children` lists, so those lists must not change while the
    // boxes exist.
    Element& _element;
    const Attributes& _attributes;
    std::vector<Box> _children;

    Length _lengths[2];
    Vec2 _anchor{0.5f};
    Vec2 _pivot{0.5f};
    Vec3 _offset{0.0f};
    Insets _margin;
    Insets _padding;
    bool _floats = false;

    Flow _flow = Flow::kFree;
    bool _wrapsByDefault = false;
    Justify _justify = Justify::kCenter;
    Vec2 _gap{0.0f};
    int _columns = 1;
};

}  // namespace

void Arrange(Element& root, Vec2 frameSize) {
    // The origin is the middle of the frame: 1280 by 720 runs from (-640, -360) to (640, 360).
    Box(root).Place({-frameSize / 2.0f, frameSize / 2.0f}, false);
}

}  // namespace ff::layout
