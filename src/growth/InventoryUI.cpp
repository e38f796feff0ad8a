/*
 * Switches one page between the hero list and the soul stone list, which are screens of their own
 * that are shown and hidden in turn. A tab is chosen by the toggles or by SetSelectTab, and both
 * ways end in ShowTab. The count label is refreshed by the inventory's signal and whenever the
 * hero list comes up.
 */
#include "growth/InventoryUI.h"

#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/inventory/InventoryEvents.h"
#include "core/tables/GlobalRows.h"
#include "engine/ui/ToggleList.h"
#include "growth/BoxExtension.h"
#include "growth/soulstones/SoulStoneListUI.h"
#include "lobby/heroes/HeroListUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"

namespace ff {

REGISTER_COMPONENT(InventoryUI);

void InventoryUI::OnCreated() {
    Service<InventoryEvents>().heroCountChanged.Connect(*this, &InventoryUI::UpdateInventoryCount);
    Service<InventoryEvents>().heroInventoryPage = &Owner();
}

void InventoryUI::SetSelectTab(int tab) {
    SwitchOn(_tabButton, tab);
    ShowTab(tab);
}

void InventoryUI::OnChangeTab() {
    // With no toggle on, the hero list is taken.
    ShowTab(ChosenIndex(_tabButton).value_or(kHeroList));
}

// Any other tab leaves the list that is showing as it is.
void InventoryUI::ShowTab(int tab) {
    if (tab == kHeroList) {
        ShowHeroListUI();
    } else if (tab == kHeroPiece) {
        ShowHeroPieceListUI();
    }
}

void InventoryUI::ShowHeroListUI() {
    // Drags on this page must move the list that is about to show, so the camera changes along
    // with it.
    _dragCamera->SetCamera(HeroListUI::Instance->GetCamera());
    HeroListUI::Instance->Show();
    SoulStoneListUI::Instance->Hide();
    UpdateInventoryCount();
}

void InventoryUI::ShowHeroPieceListUI() {
    _dragCamera->SetCamera(SoulStoneListUI::Instance->GetCamera());
    HeroListUI::Instance->Hide();
    SoulStoneListUI::Instance->Show();
}

void InventoryUI::UpdateInventoryCount() {
    _label_Count->SetText(Format("{0}/{1}", CardInven::Instance->_list.size(), CardInven::Instance->_invenSize));
}

void InventoryUI::OnInventoryExtendButtonClick() {
    // The callback is passed by name, so the string must match the method below.
    OfferBoxExtension(CardInven::Instance->_invenSize, MaxEnum::eMaxCardInven,
                      {.full = "InventoryUI_NoMoreExpand_Message",
                       .shortOfGold = "InventoryUI_NotEnoughCost_Message",
                       .offer = "InventoryUI_ExpandHeroSlot_Message",
                       .ok = "InventoryUI_OK_Button"},
                      Owner(), "Send_C2S_CardInvenExtend");
}

void InventoryUI::Send_C2S_CardInvenExtend() {
    SendQueued<C2S_CardInvenExtend>();
}

}  // namespace ff
