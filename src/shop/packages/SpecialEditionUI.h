// The festival's special edition: its eleven packages as buttons that open the package pop-up, and the time left.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"

namespace ff {

class SpecialEditionUI : public Screen<SpecialEditionUI> {
public:
    void Show();
    void Hide();
    CALLBACK(OnCloseButtonClick);

private:
    void OnCreated() override;
    void OnStarted() override;

    // Each holds a LobbyBuyItemButton.
    FIELDS(Object, _lobbyBuyItemButton);
    FIELD(Label, StaticLabel_Title);
    FIELD(Label, Label_EndTime);
};

}  // namespace ff
