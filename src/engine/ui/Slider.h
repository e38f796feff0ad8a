// A fraction shown as a bar. With a thumb the player can drag it; without, it is a progress bar.
//
// Its parts are the Sprite below it named "Fill" and, optionally, the object named "Thumb".
// Attributes: value (0), change (a callback, run when the player moves it), target.
#pragma once

#include "engine/ui/NamedCall.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Sprite.h"

namespace ff {

class Slider : public UiBox, public PointerListener {
public:
    float Value() const { return _value; }
    // Clamped to 0..1; not-a-number counts as 0.
    void SetValue(float fraction);

private:
    void Configure(const Attributes& attributes) override;
    void Link() override { _change.Link(Owner()); }
    void CopyFrom(const Component& original, const CopyMap& map) override;
    void OnCreated() override;

    bool TakesDrags() const override { return Thumb != nullptr; }
    void OnPress(const PointerMotion& event) override { OnDrag(event); }
    void OnDrag(const PointerMotion& event) override;

    OPTIONAL_FIELD(Sprite, Fill);
    OPTIONAL_FIELD(Object, Thumb);
    PROPERTY(float, _value, 0.0f);
    NamedCall _change;
};

}  // namespace ff
