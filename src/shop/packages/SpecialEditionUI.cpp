/*
 * Ties the special edition's buy buttons to shop rows and shows the time that is left. The buttons
 * get their row ids once, at the start; the lobby's openSpecialEdition signal then leads to Show,
 * which reads the seconds from LobbyUI.
 */
#include "shop/packages/SpecialEditionUI.h"

#include "core/text/Texts.h"
#include "core/util/SystemUtil.h"
#include "lobby/LobbySignals.h"
#include "lobby/LobbyUI.h"
#include "lobby/home/LobbyBuyItemButton.h"
#include "screens/navigation/Navigation.h"
#include "shop/store/ShopRules.h"

namespace ff {

REGISTER_COMPONENT(SpecialEditionUI);

void SpecialEditionUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kSpecialEdition, *this);
    Service<LobbySignals>().openSpecialEdition.Connect(*this, [this] { Show(); });
}

void SpecialEditionUI::OnStarted() {
    for (size_t i = 0; i < _lobbyBuyItemButton.size(); ++i) {
        // Ids follow the order of the buttons: button 0 gets 5020 and button 10 gets 5030. A
        // further button would come to 5031 and is left without data.
        const int shopItemID = kFirstSpecialEditionID + static_cast<int>(i);
        auto* button = _lobbyBuyItemButton[i]->Get<LobbyBuyItemButton>();
        if (button && shopItemID <= kLastSpecialEditionID) {
            button->SetData(shopItemID);
        }
    }
}

// Written once a showing, from the lobby's last word: it does not count down while open.
void SpecialEditionUI::Show() {
    Screen::Show();
    const int32_t seconds = LobbyUI::Instance ? LobbyUI::Instance->_specilEditionEndTimeSec : 0;
    Label_EndTime->SetText(GameText("SpecilEditionEndTime", SystemUtil::GetSecondsToString(seconds)));
}

void SpecialEditionUI::Hide() {
    Screen::Hide();
}

void SpecialEditionUI::OnCloseButtonClick() {
    Hide();
}

}  // namespace ff
