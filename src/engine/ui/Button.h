// Runs named callbacks when it is used. While pressed, its subtree shrinks and darkens a little. SetEnabled(false)
// makes it deaf and greys the subtree, unless the object is a toggle too; either way it still blocks taps.
//
// Attributes: click, press, release, drag (each a list of callbacks), target (see NamedCall), pressScale (0.94; 1 for
// no pressed look), greys (true), silent (false), enter (false: the Enter key taps it while a tap would reach it and no
// text field takes the key; for the main button of a dialog).
#pragma once

#include <string>
#include <vector>

#include "engine/ui/NamedCall.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiElement.h"

namespace ff {

enum class Trigger { kClick, kPress, kRelease, kDrag };

struct ButtonAction : NamedCall {
    ButtonAction(Trigger when, Object* target, std::string functionName)
        : NamedCall(target, std::move(functionName)), trigger(when) {}

    Trigger trigger;
};

// The base of buttons and toggles: a hit area, the pressed look and the click sound.
class Pressable : public UiBox, public PointerListener {
public:
    void Shape(UiContext& context, UiPurpose purpose) const override;

protected:
    void OnCreated() override { EnsureHitArea(); }
    void OnPress(const PointerMotion& event) override;
    void OnRelease(const PointerMotion& event) override;
    void OnClick() override;

private:
    float Depression() const;
    void SetPressed(bool pressed);

    PROPERTY(float, _pressScale, 0.94f);
    PROPERTY(bool, _silent, false);
    bool _pressed = false;
    float _depressionAtChange = 0.0f;
    double _changeTime = 0.0;
};

class Button : public Pressable {
public:
    // In the order in which they run.
    std::vector<ButtonAction>& Actions() { return _actions; }
    const std::vector<ButtonAction>& Actions() const { return _actions; }
    ButtonAction& AddAction(Trigger trigger, Object* target, std::string functionName);
    // Null when there is none.
    ButtonAction* FirstAction(Trigger trigger);

    // Runs the actions as they stand now, whatever they do to the button meanwhile.
    void Run(Trigger trigger);

    void Shape(UiContext& context, UiPurpose purpose) const override;
    bool TakesEnter() const { return _enter && IsEnabled(); }

private:
    void Configure(const Attributes& attributes) override;
    void Link() override;
    void CopyFrom(const Component& original, const CopyMap& map) override;
    // Those that take Enter are listed while shown.
    void OnEnabled() override;
    void OnDisabled() override;

    void OnPress(const PointerMotion& event) override;
    void OnDrag(const PointerMotion&) override { Run(Trigger::kDrag); }
    void OnRelease(const PointerMotion& event) override;
    void OnClick() override;
    bool TakesDrags() const override;

    PROPERTY(bool, _greys, true);
    PROPERTY(bool, _enter, false);
    std::vector<ButtonAction> _actions;
};

}  // namespace ff
