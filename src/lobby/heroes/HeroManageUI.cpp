/*
 * Shows and hides the hero box and the deck panel together with this page, and turns the box to
 * its hero tab on every opening.
 */
#include "lobby/heroes/HeroManageUI.h"

#include "growth/InventoryUI.h"
#include "lobby/heroes/HeroTeamUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroManageUI);

void HeroManageUI::OnCreated() {
    JoinPage(LobbyPage::kHeroManage, *this);
}

void HeroManageUI::Show() {
    Screen::Show();
    InventoryUI::Instance->Show();
    InventoryUI::Instance->SetSelectTab(InventoryUI::kHeroList);
    HeroTeamUI::Instance->Show();
}

void HeroManageUI::Hide() {
    Screen::Hide();
    InventoryUI::Instance->Hide();
    HeroTeamUI::Instance->Hide();
}

}  // namespace ff
