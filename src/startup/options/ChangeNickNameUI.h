// Renames the account for a ticket. The lobby's top bar opens it, once the server has told the number of tickets.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

namespace ff {

struct S2C_ChangeNickName;

class ChangeNickNameUI final : public Screen<ChangeNickNameUI> {
public:
    void UpdateTicketCount(int64_t count);

    // The account has the new name already.
    Signal<const std::string&> nicknameChanged;

private:
    void OnStarted() override;

    CALLBACK(OnChangeNickNameButtonClick);
    CALLBACK(OnCloseButtonClick);
    CALLBACK(Send_C2S_ChangeNickName);
    void Recv_S2C_ChangeNickName(const S2C_ChangeNickName& reply);

    FIELD(Label, Label_NickNameTicket);
    FIELD(TextInput, Input_Nickname);
};

}  // namespace ff
