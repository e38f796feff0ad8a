#include "shop/tutorial/PressForward.h"

#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/MessageButton.h"
#include "engine/ui/Toggle.h"

namespace ff {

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
    if (!Forward(controls)) {
        Log::Debug("Button send message error");
    }
}

bool PressForward::Forward(const Controls& controls) {
    if (const Handle<Button>& button = controls.button) {
        if (ButtonAction* action = button->FirstAction(Trigger::kClick)) {
            action->Run(button->Owner());
            return true;
        }
    }
    if (const Handle<MessageButton>& messageButton = controls.messageButton) {
        NamedCall message = messageButton->Message();
        message.AdoptTarget(messageButton->Owner());
        if (message.Target() && !message.FunctionName().empty()) {
            message.Run(messageButton->Owner());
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
