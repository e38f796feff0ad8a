/*
 * Checks a typed nickname, has the player confirm it and sends it to the server. Success goes
 * straight to Login::Admit, which finishes the login that the game server held back for want of a
 * name; a refusal lets the player try again.
 */
#include "startup/login/NickNameMakeUI.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/platform/PlatformHelper.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Advert.h"
#include "startup/login/Login.h"
#include "startup/login/Nickname.h"

namespace ff {
namespace {

// System texts.
constexpr ResultText kRefusals[] = {
    {eAlreadyMakeNickName, "MakeNickNameResult.eAlreadyMakeNickName"},
    {eAlreadySaveNickName, "MakeNickNameResult.eAlreadySaveNickName"},
    {eBadNickName, "MakeNickNameResult.eBadNickName"},
};

}  // namespace

REGISTER_COMPONENT(NickNameMakeUI);

void NickNameMakeUI::OnStarted() {
    AddHandler(this, &NickNameMakeUI::S2C_MakeNickName);
    _nicknameInput->SetPlaceholder(SystemText("EnterNickname"));
    // A player at a keyboard can type straight away; a tap still works as before.
    _nicknameInput->SetFocus(true);
}

void NickNameMakeUI::OnOkButtonClick() {
    const std::string& name = _nicknameInput->Value();
    if (_okButton->IsEnabled() && CheckNickname(name)) {
        // SendNickName is named as text, so the compiler does not notice if the method is renamed.
        MessageBoxUI::Instance->PushMessageBox(SystemText("MakeNicknameQuestion", name), &Owner(), "SendNickName",
                                               SystemText("OKButton"));
    }
}

void NickNameMakeUI::SendNickName() {
    // Stays off while the answer is awaited, so that OnOkButtonClick cannot send a second request.
    // Only a refusal turns it on again.
    _okButton->SetEnabled(false);
    SendQueued<C2S_MakeNickName>(_nicknameInput->Value());
}

void NickNameMakeUI::S2C_MakeNickName(const ff::S2C_MakeNickName& reply) {
    if (reply.result == eMakeNickNameSuccess) {
        Login::Instance->Admit();
        return;
    }
    _okButton->SetEnabled(true);
    for (const auto& [result, key] : kRefusals) {
        if (result == reply.result) {
            ShowMessage(SystemText(key));
        }
    }
}

void NickNameMakeUI::Send_GoogleAdvertID() {
    // An empty id means there is nothing to report, and no message goes out.
    if (const std::string& id = PlatformHelper::Instance->_advertID; !id.empty()) {
        Send<C2S_GoogleAdvertID>(id);
    }
}

}  // namespace ff
