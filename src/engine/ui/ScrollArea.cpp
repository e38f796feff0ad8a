/*
 * Clips children to the area's rectangle and shifts them against the camera's scroll, so that
 * scrolling changes only the context they are handed. Range measures how far the content reaches
 * past the far edge, which is the bottom for a vertical list. OnCreated settles which camera
 * ShapeChild reads.
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/UiTree.h"

namespace ff {

REGISTER_COMPONENT(ScrollArea);

float ScrollArea::Range() const {
    const auto farEdge = [this](const Box2& box) { return _horizontal ? box.max.x : -box.min.y; };
    float range = 0.0f;
    for (const auto& child : Owner().Children()) {
        const std::optional<Box2> bounds = BoundsInParent(*child);
        const float beyond = bounds ? farEdge(*bounds) - farEdge(LocalRect()) : 0.0f;
        // Half a unit or less counts as fitting and earns no margin; 100 beyond with a margin of 8
        // gives 108.
        range = std::max(range, beyond > 0.5f ? beyond + _endMargin : 0.0f);
    }
    return range;
}

bool ScrollArea::ShapeChild(const Object&, UiContext& context) const {
    const Mat4& localToWorld = Owner().WorldMatrix();
    context.clip = Intersection(context.clip, Transformed(context.worldToScreen * localToWorld, LocalRect()));
    if (_camera) {
        // Content moves against the camera. With w at 0 the area's scale and rotation apply to the
        // shift, but not its translation.
        const Vec4 shift(-Direction() * _camera->Scrolled(), 0.0f, 0.0f);
        context.worldToScreen = glm::translate(context.worldToScreen, Vec3(localToWorld * shift));
    }
    return true;
}

void ScrollArea::Configure(const Attributes& attributes) {
    UiBox::Configure(attributes);
    attributes.Read("axis", _horizontal, {{"x", true}, {"y", false}});
}

void ScrollArea::CopyFrom(const Component& original, const CopyMap& map) {
    UiBox::CopyFrom(original, map);
    _horizontal = static_cast<const ScrollArea&>(original)._horizontal;
}

void ScrollArea::OnCreated() {
    EnsureHitArea();
    for (DragCamera* camera : Owner().GetAllInChildren<DragCamera>()) {
        // A camera inside a nested scroll area belongs to that one.
        if (camera->Owner().GetInParents<ScrollArea>() == this) {
            _camera = camera;
        }
    }
    if (!_camera) {
        _camera = &Object::Create("DragCamera", &Owner()).Add<DragCamera>();
    }
}

}  // namespace ff
