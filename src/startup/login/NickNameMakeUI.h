// Asks a new account for its nickname.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

namespace ff {

struct S2C_MakeNickName;

class NickNameMakeUI final : public Screen<NickNameMakeUI> {
public:
    static void Send_GoogleAdvertID();

private:
    void OnStarted() override;

    CALLBACK(OnOkButtonClick);
    // Run by the confirmation box, which finds it by name.
    CALLBACK(SendNickName);
    // The parameter needs ff:: because inside the class the plain name means this method, not the
    // message.
    void S2C_MakeNickName(const ff::S2C_MakeNickName& reply);

    FIELD(TextInput, _nicknameInput);
    FIELD(Button, _okButton);
};

}  // namespace ff
