/*
 * Turns each frame's input events into presses, drags, clicks, scrolling and typing. A press fixes
 * the gesture: the hit area, its listeners and the camera it may drag; later moves and the release
 * work on that record instead of searching again for a receiver. Keys and text go to the focused
 * field, while Enter can also tap a button through the same Press and Release. Handlers may
 * destroy or disable objects at each step, so objects are held by handles and checked again before
 * use.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <ranges>

#include "engine/render/Shown.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiTree.h"

namespace ff {
namespace {

constexpr float kDragThresholdPoints = 10.0f;

constexpr std::pair<Key, TextInput::Edit> kEditKeys[] = {
    {Key::kBackspace, TextInput::Edit::kEraseBack}, {Key::kDelete, TextInput::Edit::kEraseForward},
    {Key::kLeft, TextInput::Edit::kLeft},           {Key::kRight, TextInput::Edit::kRight},
    {Key::kHome, TextInput::Edit::kHome},           {Key::kEnd, TextInput::Edit::kEnd},
};

using Listeners = std::vector<Handle<Component>>;

Listeners ListenersOn(const Object& object) {
    Listeners listeners;
    for (const auto& component : object.Components()) {
        if (component->IsRunning() && dynamic_cast<PointerListener*>(component.get())) {
            listeners.emplace_back(component.get());
        }
    }
    return listeners;
}

template <class Call>
void Tell(const Listeners& listeners, Call call) {
    // Tested just before each call, since an earlier listener may have destroyed a later one.
    for (const Handle<Component>& component : listeners) {
        if (component) {
            Guarded("a pointer listener", [&] { call(dynamic_cast<PointerListener&>(*component)); });
        }
    }
}

// Works on its own copy, so a listener that is disabled for a moment stays in the gesture and
// hears later moves once it runs again.
Listeners StillRunning(Listeners listeners) {
    std::erase_if(listeners, [](const Handle<Component>& component) { return !component || !component->IsRunning(); });
    return listeners;
}

bool AnyTakesDrags(const Listeners& listeners) {
    bool takes = false;
    Tell(listeners, [&](PointerListener& listener) { takes = takes || listener.TakesDrags(); });
    return takes;
}

// Picks who scrolls when this area is dragged or wheeled. A listener that takes drags itself comes
// first, then the forwarder's camera, then the nearest scroll area at or above the object. A
// forwarder whose camera is not running gives null and does not fall back to the scroll area.
DragCamera* CameraDraggedBy(const HitArea& area, const Listeners& listeners) {
    if (AnyTakesDrags(listeners)) {
        return nullptr;
    }
    if (const auto* forwarder = area.Owner().Get<DragForwarder>(); forwarder && forwarder->GetCamera()) {
        return forwarder->GetCamera()->IsRunning() ? forwarder->GetCamera() : nullptr;
    }
    const ScrollArea* list = area.Owner().GetInParents<ScrollArea>();
    return list && list->IsRunning() ? &list->GetCamera() : nullptr;
}

// Looks only at the field's center. A hit on the field's own branch, above or below it, does not
// cover it, and neither does no hit at all.
bool IsCovered(const TextInput& input) {
    const HitArea* top = TopmostHit(Center(input.ScreenRect()));
    return top && !top->Owner().IsWithin(input.Owner()) && !input.Owner().IsWithin(top->Owner());
}

}  // namespace

UiInput::UiInput() {
    Service<Input>();
    World::Current().On(Phase::kInput).Connect(*this, &UiInput::ReadEvents);
}

void UiInput::SetFocus(TextInput* input) {
    // The focus changes before the old field commits, so whatever the commit runs already sees the
    // new one. Setting the same field again commits nothing.
    const Handle<TextInput> before = std::exchange(_focus, input);
    if (before && before != input) {
        before->CommitComposition();
    }
}

void UiInput::ReadEvents() {
    _frameDelta = {0.0f, 0.0f};
    for (const InputEvent& event : Service<Input>().Events()) {
        // The event before may have shown a screen.
        World::Current().RunPendingStarts();
        std::visit([this](const auto& kind) { Take(kind); }, event);
    }
    // Asked after all events, so that a focus gained or lost in this frame counts.
    Service<Input>().SetWantsText(_focus != nullptr);
}

void UiInput::Take(const PointerEvent& event) {
    switch (event.phase) {
        case PointerEvent::Phase::kDown:
            return Press(event.position);
        case PointerEvent::Phase::kMove:
            return Move(event.position);
        case PointerEvent::Phase::kUp:
            // The final position must be in the gesture before the release decides between click
            // and drag.
            Move(event.position);
            return Release(true);
        case PointerEvent::Phase::kCancel:
            return Release(false);
    }
}

void UiInput::Take(const WheelEvent& event) {
    const HitArea* area = TopmostHit(event.position);
    if (!area) {
        return;
    }
    // Both wheel axes act as one number: x 0.5 and y 2 give 1.5.
    const float notches = event.notches.y - event.notches.x;
    const Listeners listeners = ListenersOn(area->Owner());
    if (DragCamera* camera = CameraDraggedBy(*area, listeners)) {
        camera->Wheel(notches);
    } else {
        Tell(listeners, [&](PointerListener& listener) { listener.OnWheel(notches); });
    }
}

void UiInput::Take(const KeyEvent& event) {
    // Enter does what a button would, so it must not get past a dialog or a busy indicator either.
    if (event.key == Key::kEnter) {
        if (!event.pressed) {
            return;
        }
        // A field that is covered or has no submit handler lets Enter go on to the buttons.
        if (_focus && !IsCovered(*_focus) && _focus->Submits()) {
            return _focus->Apply(TextInput::Edit::kSubmit);
        }
        return TapEnterButton();
    }
    for (const auto& [key, edit] : kEditKeys) {
        if (_focus && event.pressed && event.key == key) {
            _focus->Apply(edit);
        }
    }
}

void UiInput::Take(const TextEvent& event) {
    if (_focus) {
        _focus->Type(event.text);
    }
}

void UiInput::Take(const CompositionEvent& event) {
    if (_focus) {
        _focus->Compose(event.text);
    }
}

void UiInput::TapEnterButton() {
    const std::vector<Handle<Button>> buttons(Shown<Button>::All().begin(), Shown<Button>::All().end());
    // The latest shown first: the dialog that has just opened.
    for (const Handle<Button>& button : buttons | std::views::reverse) {
        const HitArea* area = button && button->TakesEnter() ? button->Owner().Get<HitArea>() : nullptr;
        const Vec2 point = area ? Center(area->ScreenRect()) : Vec2(0.0f);
        // A button counts only if its own area is the topmost at its center. One that lies under a
        // dialog is passed over, and the search goes on to buttons shown earlier.
        if (area && TopmostHit(point) == area) {
            // Unlike a tap, the key leaves the keyboard with the field that had it, for the next try.
            const Handle<TextInput> focus = _focus;
            Press(point);
            Release(true);
            // Press has taken the focus from the field. It goes back only if the field still runs
            // and the click has not focused another.
            if (focus && focus->IsRunning() && !_focus) {
                SetFocus(focus);
            }
            return;
        }
    }
}

void UiInput::Press(Vec2 point) {
    // Ends a gesture that is still open, without a click, so that its listeners get their release
    // before a new one starts.
    Release(false);
    const Handle<HitArea> area = TopmostHit(point);
    // Pressing the focused field itself keeps the focus; a press anywhere else, even on nothing,
    // drops it.
    if (_focus && !(area && &area->Owner() == &_focus->Owner())) {
        SetFocus(nullptr);
    }
    if (!area) {
        return;
    }
    const Listeners listeners = ListenersOn(area->Owner());
    _gesture = {area, listeners, CameraDraggedBy(*area, listeners), point, point};
    if (DragCamera* camera = _gesture->camera) {
        // Catching a gliding list is no tap on the row that happens to pass.
        if (camera->IsGliding()) {
            _gesture->listeners.clear();
        }
        camera->BeginDrag();
    }
    Tell(_gesture->listeners, [&](PointerListener& listener) { listener.OnPress({point}); });
}

void UiInput::Move(Vec2 point) {
    // Without a press, moves are ignored, so the frame delta counts pressed movement only.
    if (!_gesture || point == _gesture->last) {
        return;
    }
    Gesture& gesture = *_gesture;
    const PointerMotion motion{point, point - std::exchange(gesture.last, point)};
    _frameDelta += motion.delta;
    const bool wasDragging = gesture.dragging;
    // Once dragging, always dragging for this gesture, even back at the start. A move by (6, 8) is
    // exactly 10 points and counts.
    gesture.dragging = wasDragging || glm::distance(point, gesture.start) >= kDragThresholdPoints;

    if (!gesture.camera) {
        // Without a camera the listeners hear every move, also those below the drag threshold.
        Tell(StillRunning(gesture.listeners), [&](PointerListener& listener) { listener.OnDrag(motion); });
    } else if (gesture.dragging) {
        // The first drag hands over the whole way from the start, so the list catches up with the
        // finger: after moves of 6 and 5 points in one direction it gets 11, then single deltas.
        gesture.camera->Drag(wasDragging ? motion.delta : point - gesture.start);
        // The list has the gesture now, and keeps it when the row goes.
        Tell(std::exchange(gesture.listeners, {}), [&](PointerListener& listener) { listener.OnRelease(motion); });
    }
}

void UiInput::Release(bool mayClick) {
    if (!_gesture) {
        return;
    }
    // Taken out before anyone is told, so a handler that presses or releases in turn does not meet
    // this gesture again.
    const Gesture gesture = *std::exchange(_gesture, std::nullopt);
    if (gesture.camera) {
        gesture.camera->EndDrag();
    }
    // Settled before OnRelease, whose handlers may move or hide the area.
    const bool overArea = gesture.area && TopmostHit(gesture.last) == gesture.area;
    // A long drag that ends over its area is still a click, unless the area is a capsule or a
    // listener takes drags. If a camera took the drag, the listener list is already empty and
    // nobody is clicked.
    const bool dragTaken =
        overArea && gesture.dragging && (gesture.area->IsCapsule() || AnyTakesDrags(gesture.listeners));
    Tell(gesture.listeners, [&](PointerListener& listener) { listener.OnRelease({gesture.last}); });
    if (mayClick && overArea && !dragTaken) {
        Tell(StillRunning(gesture.listeners), [](PointerListener& listener) { listener.OnClick(); });
    }
}

}  // namespace ff
