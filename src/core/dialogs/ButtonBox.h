// What the message box and the input box share: a text and one or two buttons, each of which closes the box and then
// calls a named callback. There is no queue: a push replaces whatever the box showed.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <optional>

namespace ff {

class ButtonBox : public Component {
public:
    // None stands for the box's own "OK" or "Cancel".
    using Caption = std::optional<std::string>;

    // OK alone.
    void PushMessageBox(std::string_view text);
    void PushMessageBox(std::string_view text, Object* target, std::string_view functionName);
    // OK and Cancel.
    void PushMessageBox(std::string_view text, Object* target, std::string_view functionName, Caption okButtonLabel);
    void PushMessageBox(std::string_view text, Object* target, std::string_view functionName, Caption okButtonLabel,
                        Object* cancelTarget, std::string_view cancelFunctionName, Caption cancelButtonLabel);

    CALLBACK(OnCloseButtonClick);
    void Hide() { Owner().SetActive(false); }
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    // Whether the box is open on a question whose OK button calls that callback.
    bool IsAsking(std::string_view functionName) const;

    FIELD(Label, _message);
    FIELD(Button, _okButton);
    FIELD(Button, _cancelButton);
    FIELD(Label, _okButtonLabel);
    FIELD(Label, _cancelButtonLabel);

protected:
    // Gives each button its configurable action, behind those of the layout, and hides the box.
    void OnCreated() override;

private:
    virtual float ButtonRowY() const = 0;
    virtual std::string OkCaption() const = 0;
    virtual std::string CancelCaption() const = 0;
    // The last step of every push.
    virtual void OnPushed() = 0;

    void Open(std::string_view text, bool hasCancel);
};

}  // namespace ff
