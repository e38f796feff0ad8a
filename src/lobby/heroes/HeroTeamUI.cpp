/*
 * Shows one party deck at a time and sends the player's changes to the server. A new tab asks for
 * that deck, and the slots are redrawn when the reply comes. A chosen position is sent for the
 * hero of the details page, and the answer's event runs Show() again.
 */
#include "lobby/heroes/HeroTeamUI.h"

#include "core/account/UserInfo.h"
#include "core/inventory/InventoryEvents.h"
#include "core/text/Texts.h"
#include "core/util/Constants.h"
#include "engine/ui/ToggleList.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "lobby/heroes/HeroListUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"

namespace ff {

REGISTER_COMPONENT(HeroTeamUI);

void HeroTeamUI::OnCreated() {
    Service<InventoryEvents>().setDeckAnswered.Connect(*this, &HeroTeamUI::Show);
}

void HeroTeamUI::OnStarted() {
    for (size_t i = 0; i < _tabLabels.size(); ++i) {
        _tabLabels[i]->SetText(GameText("InventoryUI_Tab_Team", i + 1));
    }
}

void HeroTeamUI::Show() {
    Screen::Show();
    _curTab = UserInfo::Instance->_selectDeck;
    SwitchOn(_tabButton, _curTab);
    _setTeamUIObj->SetActive(false);
    SelectTeam(_curTab);
}

void HeroTeamUI::OnChangeTab() {
    const std::optional<int> tab = ChosenIndex(_tabButton);
    // With no tab switched on, nothing is sent and _curTab keeps its value.
    if (!tab) {
        return;
    }
    _curTab = *tab;
    // The panel may be gone when the reply arrives, so the callback holds a handle and tests it.
    UserInfo::Instance->Send_C2S_SelectDeck(static_cast<int16_t>(_curTab), [panel = Handle(this)] {
        if (panel) {
            panel->Recv_SelectDeck();
        }
    });
}

void HeroTeamUI::Recv_SelectDeck() {
    SelectTeam(UserInfo::Instance->_selectDeck);
    HeroListUI::Refresh();
}

void HeroTeamUI::SetTeam(int slot) {
    _setTeamUIObj->SetActive(false);
    // Positions are numbered through all decks: with five to a deck, tab 1 and slot 2 give 1 * 5 +
    // 2 = 7.
    Send<C2S_SetDeck>(HeroInfoUI::Instance->HeroInfo()->_slot, _curTab * ClientConst::kMaxPartyCharacter + slot);
}

void HeroTeamUI::OnSetTeamSlot1Click() {
    SetTeam(0);
}

void HeroTeamUI::OnSetTeamSlot2Click() {
    SetTeam(1);
}

void HeroTeamUI::OnSetTeamSlot3Click() {
    SetTeam(2);
}

void HeroTeamUI::OnSetTeamSlot4Click() {
    SetTeam(3);
}

void HeroTeamUI::OnSetTeamSlot5Click() {
    SetTeam(4);
}

}  // namespace ff
