/*
 * Runs the shared box: a push writes captions and callbacks into the buttons, then Open places
 * them, sets the text and shows the box. Each button owns one extra action, added on creation and
 * rewritten by later pushes, so creation must come before the first push. Derived boxes supply the
 * row height and the captions, and get the last word through OnPushed.
 */
#include "core/dialogs/ButtonBox.h"

#include "core/dialogs/Indicators.h"

namespace ff {
namespace {

constexpr float kPairOffsetX = 105.0f;
constexpr std::string_view kClose = "OnCloseButtonClick";

void SetUp(Button& button, Label& label, std::string_view caption, Object* target, std::string_view functionName) {
    label.SetText(caption);
    // The last action is the one added in OnCreated. Anything appended to the button afterwards
    // would be overwritten here in its place.
    button.Actions().back().Set(target, std::string(functionName));
}

}  // namespace

void ButtonBox::OnCreated() {
    _okButton->AddAction(Trigger::kClick, nullptr, "");
    _cancelButton->AddAction(Trigger::kClick, nullptr, "");
    Hide();
}

void ButtonBox::OnCloseButtonClick() {
    Hide();
}

bool ButtonBox::IsAsking(std::string_view functionName) const {
    // Hiding leaves the callback's name in the button, so the name alone would also match a
    // question already closed.
    return IsShown() && _okButton->Actions().back().FunctionName() == functionName;
}

void ButtonBox::PushMessageBox(std::string_view text) {
    PushMessageBox(text, &Owner(), kClose);
}

void ButtonBox::PushMessageBox(std::string_view text, Object* target, std::string_view functionName) {
    // The cancel button keeps its old caption and callback, which does no harm because Open
    // switches it off.
    SetUp(*_okButton, *_okButtonLabel, OkCaption(), target, functionName);
    Open(text, false);
}

void ButtonBox::PushMessageBox(std::string_view text, Object* target, std::string_view functionName,
                               Caption okButtonLabel) {
    // Cancel gets the box's own close function and, through the empty caption, its default label.
    PushMessageBox(text, target, functionName, std::move(okButtonLabel), &Owner(), kClose, std::nullopt);
}

void ButtonBox::PushMessageBox(std::string_view text, Object* target, std::string_view functionName,
                               Caption okButtonLabel, Object* cancelTarget, std::string_view cancelFunctionName,
                               Caption cancelButtonLabel) {
    SetUp(*_okButton, *_okButtonLabel, okButtonLabel ? *okButtonLabel : OkCaption(), target, functionName);
    SetUp(*_cancelButton, *_cancelButtonLabel, cancelButtonLabel ? *cancelButtonLabel : CancelCaption(), cancelTarget,
          cancelFunctionName);
    Open(text, true);
}

void ButtonBox::Open(std::string_view text, bool hasCancel) {
    ConnectUI::SetShown(false);

    Object& ok = _okButton->Owner();
    Object& cancel = _cancelButton->Owner();
    const float z = ok.LocalPosition().z;
    // A lone OK stands in the middle at 0; as a pair, OK goes to 105 and Cancel to -105. Both take
    // the depth of the OK button.
    ok.SetLocalPosition({hasCancel ? kPairOffsetX : 0.0f, ButtonRowY(), z});
    cancel.SetLocalPosition({-kPairOffsetX, ButtonRowY(), z});
    _message->SetText(text);

    Owner().SetActive(true);
    ok.SetActive(true);
    cancel.SetActive(hasCancel);
    // Comes after everything is set and active, so that a derived box can adjust the finished
    // state.
    OnPushed();
}

}  // namespace ff
