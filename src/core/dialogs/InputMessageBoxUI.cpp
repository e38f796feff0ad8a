/*
 * Adapts the shared box for typing, with its own captions and an input line emptied on each push.
 */
#include "core/dialogs/InputMessageBoxUI.h"

#include "core/text/Texts.h"

namespace ff {

REGISTER_COMPONENT(InputMessageBoxUI);

void InputMessageBoxUI::OnCreated() {
    // Only the instance that claims the place is set up; another one gets no button actions.
    if (ClaimInstance()) {
        ButtonBox::OnCreated();
    }
}

void InputMessageBoxUI::OnStarted() {
    Owner().SetLocalPosition({0.0f, 0.0f, -6.0f});
}

std::string InputMessageBoxUI::OkCaption() const {
    return GameText("MessageBoxUI_OkButton");
}

std::string InputMessageBoxUI::CancelCaption() const {
    return GameText("MessageBoxUI_CancleButton");
}

void InputMessageBoxUI::OnPushed() {
    // Clearing happens on opening, not on closing, so a callback can still read the typed text
    // after the box has closed.
    _input->SetValue("");
}

}  // namespace ff
