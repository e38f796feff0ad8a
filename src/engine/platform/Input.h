// What the player did, as plain events. The window and the scripted player push them; a frame reads them.
// Reach it as Service<Input>().
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace ff {

// Positions are screen points (see render/Picture.h): 1280 x 720 from the bottom left, whatever the window.
struct PointerEvent {
    enum class Phase { kDown, kMove, kUp, kCancel };

    Phase phase = Phase::kDown;
    Vec2 position;
};

struct WheelEvent {
    Vec2 position;
    Vec2 notches;  // y is positive away from the player, x to the right.
};

enum class Key { kBack, kEnter, kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kF1, kF2, kF3 };

// A held key repeats its press, except Back and Enter, which act once.
struct KeyEvent {
    Key key = Key::kBack;
    bool pressed = true;
};

// Finished text, typed or pasted. It ends any composition.
struct TextEvent {
    std::string text;
};

// The syllable that the input method is still putting together; it replaces the one before.
struct CompositionEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

class Input : public Tracked {
public:
    Input();

    // The event belongs to the next frame.
    void Push(InputEvent event);

    const std::vector<InputEvent>& Events() const { return _events; }
    bool WasPressed(Key key) const { return HasKeyEvent(key, true); }
    bool WasReleased(Key key) const { return HasKeyEvent(key, false); }

    // A text field turns this on while it has the focus; the window then runs the input method.
    void SetWantsText(bool wantsText) { _wantsText = wantsText; }
    bool WantsText() const { return _wantsText; }

private:
    void BeginFrame();
    bool HasKeyEvent(Key key, bool pressed) const;

    std::vector<InputEvent> _pushed;
    std::vector<InputEvent> _events;
    bool _wantsText = false;
};

}  // namespace ff
