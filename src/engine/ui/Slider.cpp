/*
 * Turns a fraction into a bar's fill and a thumb's position, and a pointer position back into a
 * fraction. SetValue updates the parts without running the callback; OnDrag does both, and a press
 * counts as a drag.
 */
#include "engine/ui/Slider.h"

namespace ff {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float fraction) {
    _value = ClampFraction(fraction);
    if (Fill) {
        Fill->SetFill(_value);
    }
    if (Thumb) {
        const float x = LocalRect().min.x + _size.x * _value;
        Thumb->SetLocalPosition({x, Thumb->LocalPosition().y, 0.0f});
    }
}

void Slider::Configure(const Attributes& attributes) {
    UiBox::Configure(attributes);
    _change.Configure(attributes, attributes.Get("change", std::string()));
}

void Slider::CopyFrom(const Component& original, const CopyMap& map) {
    UiBox::CopyFrom(original, map);
    _change = static_cast<const Slider&>(original)._change;
    _change.Remap(map);
}

void Slider::OnCreated() {
    if (Thumb) {
        EnsureHitArea();
    }
    SetValue(_value);
}

void Slider::OnDrag(const PointerMotion& motion) {
    if (!Thumb) {
        return;
    }
    const Box2 rect = ScreenRect();
    const float before = _value;
    // With the bar from 100 to 300 on the screen, a pointer at 150 gives 0.25.
    SetValue((motion.position.x - rect.min.x) / rect.Size().x);
    // Compared after clamping, so dragging on past an end does not run the callback again.
    if (_value != before) {
        _change.Run(Owner());
    }
}

}  // namespace ff
