/*
 * Lets the player ask for a new nickname and shows the server's answer. The change button checks
 * the text and opens a question box, which is given the name of Send_C2S_ChangeNickName to call
 * back. The reply arrives through the handler that OnStarted registers, and only a successful one
 * changes UserInfo and tells the listeners of nicknameChanged.
 */
#include "startup/options/ChangeNickNameUI.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "net/Requests.h"
#include "net/protocol/messages/Account.h"
#include "startup/login/Nickname.h"

namespace ff {
namespace {

constexpr ResultText kResults[] = {
    {kChangeNickNameResult_Success, "kChangeNickNameResult_Success"},
    {kChangeNickNameResult_AlreadyMakeNickName, "kChangeNickNameResult_AlreadyMakeNickName"},
    {kChangeNickNameResult_TicketZero, "kChangeNickNameResult_TicketZero"},
    {kChangeNickNameResult_BadNickName, "kChangeNickNameResult_BadNickName"},
    {kChangeNickNameResult_SameNickName, "kChangeNickNameResult_SameNickName"},
};

}  // namespace

REGISTER_COMPONENT(ChangeNickNameUI);

void ChangeNickNameUI::OnStarted() {
    Input_Nickname->SetPlaceholder(GameText("FriendMakeUI_Input"));
    AddHandler(this, &ChangeNickNameUI::Recv_S2C_ChangeNickName);
}

void ChangeNickNameUI::UpdateTicketCount(int64_t count) {
    Label_NickNameTicket->SetText(std::to_string(count));
}

void ChangeNickNameUI::OnChangeNickNameButtonClick() {
    if (CheckNickname(Input_Nickname->Value())) {
        MessageBoxUI::Instance->PushMessageBox(GameText("ChangeNickNameQuestion"), &Owner(), "Send_C2S_ChangeNickName",
                                               GameText("ChangeNickNameTitle"));
    }
}

void ChangeNickNameUI::OnCloseButtonClick() {
    Hide();
}

// The question box finds this method by its name, so the string in OnChangeNickNameButtonClick
// must change with it.
void ChangeNickNameUI::Send_C2S_ChangeNickName() {
    SendQueued<C2S_ChangeNickName>(Input_Nickname->Value());
}

void ChangeNickNameUI::Recv_S2C_ChangeNickName(const S2C_ChangeNickName& reply) {
    if (reply.result == kChangeNickNameResult_Success) {
        // Taken from the reply and not from the input field, and stored before the signal, so that
        // a listener who reads UserInfo finds the new name.
        UserInfo::Instance->_nickName = reply.nickname;
        nicknameChanged.Emit(reply.nickname);
    }
    ShowResultText(kResults, reply.result);
}

}  // namespace ff
