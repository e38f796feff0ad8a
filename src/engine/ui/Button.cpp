/*
 * Gives pressable components their pressed look and runs the actions of buttons. Pointer events
 * only record the time and the depression at each change; Depression works out the present amount
 * from real time, and Shape turns it into a shrink and a darker tint. Button calls the Pressable
 * handler first in each of its own, then runs the actions for that trigger.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Shown.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"

namespace ff {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.14f;
constexpr float kPressedBrightness = 0.84f;
constexpr Color kDisabledTint{0.78f, 0.78f, 0.82f, 1.0f};
// Larger areas are backdrops and long rows, whose edges would leap if they shrank by the full share.
constexpr float kLargestShrinkUnits = 16.0f;
// Boxes of this height or more get no pressed look at all.
constexpr float kBackdropUnits = 700.0f;

constexpr std::pair<std::string_view, Trigger> kTriggerAttributes[] = {
    {"click", Trigger::kClick},
    {"press", Trigger::kPress},
    {"release", Trigger::kRelease},
    {"drag", Trigger::kDrag},
};

}  // namespace

REGISTER_COMPONENT(Button);

void Pressable::Shape(UiContext& context, UiPurpose purpose) const {
    const bool hasLook = _pressScale != 1.0f && _size.x > 0.0f && _size.y > 0.0f && _size.y < kBackdropUnits;
    // Only painting sees the look; for other purposes the box keeps its full size.
    const float depression = purpose == UiPurpose::kPainting && hasLook ? Depression() : 0.0f;
    if (depression == 0.0f) {
        return;
    }
    // At a press scale of 0.9, a box 100 units wide shrinks by the full 0.1, but one 600 wide only
    // by 16 / 600, about 0.027.
    const float shrink = std::min(1.0f - _pressScale, kLargestShrinkUnits / std::max(_size.x, _size.y));
    const Vec3 center = Owner().LocalToWorld(Vec3(Center(LocalRect()), 0.0f));
    // Moves the centre to the origin, scales there and moves back, so the box shrinks in place.
    const Mat4 scaled = glm::scale(glm::translate(context.worldToScreen, center), Vec3(1.0f - shrink * depression));
    context.worldToScreen = glm::translate(scaled, -center);
    const float brightness = glm::mix(1.0f, kPressedBrightness, depression);
    context.tint = context.tint * Color{brightness, brightness, brightness};
}

void Pressable::OnPress(const PointerMotion&) {
    SetPressed(true);
}

void Pressable::OnRelease(const PointerMotion&) {
    SetPressed(false);
}

void Pressable::OnClick() {
    // Even the quickest tap shows the whole look.
    _depressionAtChange = 1.0f;
    // One object that is both a button and a toggle sounds once.
    for (const auto& component : Owner().Components()) {
        // The first enabled Pressable speaks for the object. If it is silent, a later one does not
        // signal in its stead.
        if (component->IsEnabled() && dynamic_cast<Pressable*>(component.get())) {
            if (component.get() == this && !_silent) {
                Service<UiInput>().clicked.Emit();
            }
            return;
        }
    }
}

float Pressable::Depression() const {
    const auto seconds = static_cast<float>(Time::RealNow() - _changeTime);
    // Pressed for 0.03 s from rest gives 0.5; let go there, it is back at 0 after 0.07 s.
    return ClampFraction(_depressionAtChange + (_pressed ? seconds / kPressSeconds : -seconds / kReleaseSeconds));
}

void Pressable::SetPressed(bool pressed) {
    // Read before the time and the state change, since Depression uses both. The new movement then
    // starts from the present amount without a jump.
    _depressionAtChange = Depression();
    _changeTime = Time::RealNow();
    _pressed = pressed;
}

ButtonAction& Button::AddAction(Trigger trigger, Object* target, std::string functionName) {
    return _actions.emplace_back(trigger, target, std::move(functionName));
}

ButtonAction* Button::FirstAction(Trigger trigger) {
    const auto action = std::ranges::find(_actions, trigger, &ButtonAction::trigger);
    return action == _actions.end() ? nullptr : &*action;
}

void Button::Run(Trigger trigger) {
    // Runs copies, so an action that changes the button's list does not disturb the loop.
    // AdoptTarget works on the stored action first, so its effect lasts beyond this run.
    std::vector<ButtonAction> due;
    for (ButtonAction& action : _actions) {
        if (action.trigger == trigger) {
            action.AdoptTarget(Owner());
            due.push_back(action);
        }
    }
    for (ButtonAction& action : due) {
        action.Run(Owner());
    }
}

void Button::Shape(UiContext& context, UiPurpose purpose) const {
    Pressable::Shape(context, purpose);
    // An object that also holds a Toggle is not greyed here.
    if (!IsEnabled() && _greys && !Owner().Get<Toggle>()) {
        context.greyed = true;
        context.tint = context.tint * kDisabledTint;
    }
}

void Button::Configure(const Attributes& attributes) {
    Pressable::Configure(attributes);
    for (const auto& [attribute, trigger] : kTriggerAttributes) {
        // One attribute may list several names, and each becomes an action of its own.
        for (std::string& name : attributes.Get(attribute, std::vector<std::string>{})) {
            AddAction(trigger, nullptr, {}).Configure(attributes, std::move(name));
        }
    }
}

void Button::Link() {
    for (ButtonAction& action : _actions) {
        action.Link(Owner());
    }
}

void Button::CopyFrom(const Component& original, const CopyMap& map) {
    Pressable::CopyFrom(original, map);
    // The copied actions still refer to the original's objects until Remap goes through them. The
    // original must be a Button for the cast.
    _actions = static_cast<const Button&>(original)._actions;
    for (ButtonAction& action : _actions) {
        action.Remap(map);
    }
}

void Button::OnEnabled() {
    // The flag has to stay the same while the button is enabled, or Enter and Leave would not pair
    // up.
    if (_enter) {
        Shown<Button>::Enter(*this);
    }
}

void Button::OnDisabled() {
    if (_enter) {
        Shown<Button>::Leave(*this);
    }
}

void Button::OnPress(const PointerMotion& motion) {
    Pressable::OnPress(motion);
    Run(Trigger::kPress);
}

void Button::OnRelease(const PointerMotion& motion) {
    Pressable::OnRelease(motion);
    Run(Trigger::kRelease);
}

void Button::OnClick() {
    // Comes before the actions: one that disables this button would otherwise keep it from
    // signalling the click.
    Pressable::OnClick();
    Run(Trigger::kClick);
}

bool Button::TakesDrags() const {
    return std::ranges::find(_actions, Trigger::kDrag, &ButtonAction::trigger) != _actions.end();
}

}  // namespace ff
