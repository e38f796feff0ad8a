/*
 * Adapts the shared box to the game's common messages, with captions from the system texts and a
 * check box that a layout may lack. Each push hides the check box, and only the variant made for
 * it brings it back.
 */
#include "core/dialogs/MessageBoxUI.h"

#include "core/text/Texts.h"

namespace ff {

REGISTER_COMPONENT(MessageBoxUI);

void MessageBoxUI::OnCreated() {
    // The newest box takes over as the instance, with no check for an earlier one.
    Instance = this;
    ButtonBox::OnCreated();
    if (_checkBox) {
        _checkBox->SetValue(false);
    }
}

void MessageBoxUI::PushMessageBoxWithCheckBox(std::string_view text, Object* target, std::string_view functionName,
                                              Caption okButtonLabel, bool checked) {
    PushMessageBox(text, target, functionName, std::move(okButtonLabel));
    // Must follow the push, whose OnPushed has just hidden the check box.
    if (_checkBox) {
        _checkBox->Owner().SetActive(true);
        _checkBox->SetValue(checked);
    }
}

void MessageBoxUI::OnCheckBoxClick() {}

std::string MessageBoxUI::OkCaption() const {
    return SystemText("MessageBox_OK");
}

std::string MessageBoxUI::CancelCaption() const {
    return SystemText("MessageBox_Cancel");
}

void MessageBoxUI::OnPushed() {
    if (_checkBox) {
        _checkBox->Owner().SetActive(false);
    }
}

}  // namespace ff
