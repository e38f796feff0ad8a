// The one modal box through which the game asks and tells. For a plain text see ShowMessage in ResultText.h.
#pragma once

#include "core/dialogs/ButtonBox.h"
#include "engine/ui/Toggle.h"

namespace ff {

class MessageBoxUI : public ButtonBox {
public:
    static inline Handle<MessageBoxUI> Instance;

    // OK and Cancel, with the check box. The callback reads `_checkBox` itself.
    void PushMessageBoxWithCheckBox(std::string_view text, Object* target, std::string_view functionName,
                                    Caption okButtonLabel, bool checked);
    CALLBACK(OnCheckBoxClick);

    OPTIONAL_FIELD(Toggle, _checkBox);
    OPTIONAL_FIELD(Label, _checkBoxLabel);

private:
    void OnCreated() override;

    float ButtonRowY() const override { return -179.0f; }
    std::string OkCaption() const override;
    std::string CancelCaption() const override;
    void OnPushed() override;
};

}  // namespace ff
