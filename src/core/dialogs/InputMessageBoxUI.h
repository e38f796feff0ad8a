// The shared box with a line of text to type. Every push clears the line.
#pragma once

#include "core/dialogs/ButtonBox.h"
#include "core/util/Instances.h"
#include "engine/ui/TextInput.h"

namespace ff {

class InputMessageBoxUI : public FirstOfKind<InputMessageBoxUI, ButtonBox> {
public:
    std::string GetInputString() const { return _input->Value(); }
    void SetInputMaxChars(int maxChars) { _input->SetLimit(maxChars); }

private:
    void OnCreated() override;
    void OnStarted() override;

    float ButtonRowY() const override { return -112.0f; }
    std::string OkCaption() const override;
    std::string CancelCaption() const override;
    void OnPushed() override;

    FIELD(TextInput, _input);
};

}  // namespace ff
