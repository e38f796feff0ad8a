// A tap on the tutorial's hole, passed on to the real control under it. The step ends first, so a scenario's last
// press sends its clear before the control acts; time resumes by the pressed step's own pause flag, so a paused step
// followed by an unpaused one does not leave the game frozen. A paused step that follows keeps what the control did
// to the game's speed.
#pragma once

#include <functional>

#include "core/tables/GuideRows.h"
#include "engine/base/Handle.h"

namespace ff {

class Button;
class MessageButton;
class Object;
class Toggle;

class PressForward {
public:
    // The first button in `target` or below it, when it has a click action; else the first message button there; else
    // the first toggle.
    void Take(Object& target);
    void Clear();

    // Resumes time when `pressed` paused it, ends the step, then passes the press on. A target with neither control
    // still ends the step.
    void Press(const TutorialTableData& pressed, const std::function<void()>& endStep);

    bool HasButton() const { return _button != nullptr; }
    bool HasMessageButton() const { return _messageButton != nullptr; }
    bool HasToggle() const { return _toggle != nullptr; }

private:
    struct Controls {
        Handle<Button> button;
        Handle<MessageButton> messageButton;
        Handle<Toggle> toggle;
    };
    // Runs the button's first click action, sends the message button's message or switches the toggle on; false
    // when none of them can.
    static bool Forward(const Controls& controls);

    Handle<Button> _button;
    Handle<MessageButton> _messageButton;
    Handle<Toggle> _toggle;
};

}  // namespace ff
