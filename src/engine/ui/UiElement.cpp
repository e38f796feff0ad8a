/*
 * Gives UI boxes their size, their screen rectangle and, on request, a hit area of the same shape.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/HitArea.h"
#include "engine/ui/Pivot.h"
#include "engine/ui/UiTree.h"

namespace ff {

// OnResized runs only on a real change. Configure and CopyFrom write the size directly, without
// that call.
void UiBox::SetSize(Vec2 size) {
    if (size != _size) {
        _size = size;
        OnResized();
    }
}

Box2 UiBox::ScreenRect() const {
    // Outside a UI tree the default context applies, which takes world units as screen points.
    const UiContext context = ContextOf(Owner()).value_or(UiContext());
    return Transformed(context.worldToScreen * Owner().WorldMatrix(), LocalRect());
}

void UiBox::Configure(const Attributes& attributes) {
    attributes.Read("size", _size);
    ReadPivot(attributes, "pivot", _pivot);
}

void UiBox::CopyFrom(const Component& original, const CopyMap&) {
    const auto& box = static_cast<const UiBox&>(original);
    _size = box._size;
    _pivot = box._pivot;
}

void UiBox::EnsureHitArea() {
    if (!Owner().Get<HitArea>()) {
        HitArea& area = Owner().Add<HitArea>();
        area.SetSize(_size);
        area.SetPivot(_pivot);
    }
}

}  // namespace ff
