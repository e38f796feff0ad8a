#include "shop/tutorial/PressForward.h"

#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/MessageButton.h"
#include "engine/ui/Toggle.h"

namespace ff {
namespace {

// A call with no target of its own goes to its sender; one whose target is gone, or that names nothing, reaches
// nobody and is not run.
bool RunAddressed(NamedCall& call, Object& sender) {
    call.AdoptTarget(sender);
    if (!call.Target() || call.FunctionName().empty()) {
        return false;
    }
    call.Run(sender);
    return true;
}

}  // namespace

void PressForward::Take(Object& target) {
    Clear();
    Button* button = target.GetInChildren<Button>();
    if (button && button->FirstAction(Trigger::kClick)) {
        _button = Handle<Button>(button);
        return;
    }
    if (MessageButton* messageButton = target.GetInChildren<MessageButton>()) {
        _messageButton = Handle<MessageButton>(messageButton);
        return;
    }
    if (Toggle* toggle = target.GetInChildren<Toggle>()) {
        _toggle = Handle<Toggle>(toggle);
    }
}

void PressForward::Clear() {
    _button = {};
    _messageButton = {};
    _toggle = {};
}

void PressForward::Press(const TutorialTableData& pressed, const std::function<void()>& endStep) {
    const Controls controls{_button, _messageButton, _toggle};
    Clear();
    if (pressed.GamePause) {
        TimeManager::Resume();
    }
    endStep();
    // The next step may hold the game still already, and a speed that the control chooses meanwhile would be lost
    // when it goes on again: the press acts on a running game, for no frame, and the hold is put back after it.
    const bool held = TimeManager::IsStop();
    if (held) {
        TimeManager::Resume();
    }
    const bool reached = Forward(controls);
    if (held && !TimeManager::IsStop()) {
        TimeManager::Stop();
    }
    if (!reached) {
        Log::Debug("Button send message error");
    }
}

bool PressForward::Forward(const Controls& controls) {
    if (const Handle<Button>& button = controls.button) {
        ButtonAction* action = button->FirstAction(Trigger::kClick);
        if (action && RunAddressed(*action, button->Owner())) {
            return true;
        }
    }
    if (const Handle<MessageButton>& messageButton = controls.messageButton) {
        NamedCall message = messageButton->Message();
        if (RunAddressed(message, messageButton->Owner())) {
            return true;
        }
    }
    if (const Handle<Toggle>& toggle = controls.toggle) {
        toggle->SetValue(true);
        return true;
    }
    return false;
}

}  // namespace ff
