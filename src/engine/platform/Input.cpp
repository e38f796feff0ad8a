/*
 * Gathers events as they are pushed and hands them over as one batch when a frame begins, so all
 * readers in that frame see the same list.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"

namespace ff {

Input::Input() {
    World::Current().On(Phase::kBegin).Connect(*this, &Input::BeginFrame);
}

void Input::Push(InputEvent event) {
    _pushed.push_back(std::move(event));
}

void Input::BeginFrame() {
    // Drops the previous batch, read or not.
    _events = std::exchange(_pushed, {});
}

bool Input::HasKeyEvent(Key key, bool pressed) const {
    return std::ranges::any_of(_events, [&](const InputEvent& event) {
        const auto* keyEvent = std::get_if<KeyEvent>(&event);
        return keyEvent && keyEvent->key == key && keyEvent->pressed == pressed;
    });
}

}  // namespace ff
