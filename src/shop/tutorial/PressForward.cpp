#include "shop/tutorial/PressForward.h"

#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace ff {

void PressForward::Take(Object& target) {
    Clear();
    Button* button = target.GetInChildren<Button>();
    if (button && button->FirstAction(Trigger::kClick)) {
        _button = Handle<Button>(button);
        return;
    }
    if (Toggle* toggle = target.GetInChildren<Toggle>()) {
        _toggle = Handle<Toggle>(toggle);
    }
}

void PressForward::Clear() {
    _button = {};
    _toggle = {};
}

void PressForward::Press(const TutorialTableData& pressed, const std::function<void()>& endStep) {
    const Handle<Button> button = _button;
    const Handle<Toggle> toggle = _toggle;
    Clear();
    if (pressed.GamePause) {
        TimeManager::Resume();
    }
    endStep();
    if (!Forward(button, toggle)) {
        Log::Debug("Button send message error");
    }
}

bool PressForward::Forward(Handle<Button> button, Handle<Toggle> toggle) {
    if (button) {
        if (ButtonAction* action = button->FirstAction(Trigger::kClick)) {
            action->Run(button->Owner());
            return true;
        }
    }
    if (toggle) {
        toggle->SetValue(true);
        return true;
    }
    return false;
}

}  // namespace ff
