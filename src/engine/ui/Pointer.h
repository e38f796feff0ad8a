// How a component hears the pointer: it derives from PointerListener and shares its object with a HitArea.
#pragma once

#include "engine/base/Math.h"

namespace ff {

// In screen points.
struct PointerMotion {
    Vec2 position{0.0f, 0.0f};
    Vec2 delta{0.0f, 0.0f};
};

class PointerListener {
public:
    virtual void OnPress(const PointerMotion&) {}
    virtual void OnDrag(const PointerMotion&) {}
    // Follows every press, also when the object has been hidden or a list has begun to scroll.
    virtual void OnRelease(const PointerMotion&) {}
    // After a release over the area that was pressed, unless a drag was taken meanwhile.
    virtual void OnClick() {}
    // Positive is away from the player. Only for listeners that take drags.
    virtual void OnWheel(float /*notches*/) {}

    // True keeps drags and the wheel from the scroll area around it.
    virtual bool TakesDrags() const { return false; }

protected:
    ~PointerListener() = default;
};

}  // namespace ff
