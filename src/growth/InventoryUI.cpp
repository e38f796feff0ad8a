#include "growth/InventoryUI.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/inventory/InventoryEvents.h"
#include "core/tables/Formulas.h"
#include "core/tables/GlobalRows.h"
#include "engine/ui/ToggleList.h"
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
    ShowTab(ChosenIndex(_tabButton).value_or(kHeroList));
}

void InventoryUI::ShowTab(int tab) {
    if (tab == kHeroList) {
        ShowHeroListUI();
    } else if (tab == kHeroPiece) {
        ShowHeroPieceListUI();
    }
}

void InventoryUI::ShowHeroListUI() {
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
    const int capacity = CardInven::Instance->_invenSize;
    const int cost = BoxExtensionCost(capacity);
    if (capacity >= MaxEnum::eMaxCardInven) {
        ShowGameText("InventoryUI_NoMoreExpand_Message");
    } else if (UserInfo::Instance->_gold < cost) {
        ShowGameText("InventoryUI_NotEnoughCost_Message", capacity + 1, Thousands(cost));
    } else {
        const std::string offer = GameText("InventoryUI_ExpandHeroSlot_Message", capacity + 1, Thousands(cost));
        MessageBoxUI::Instance->PushMessageBox(offer, &Owner(), "Send_C2S_CardInvenExtend",
                                               GameText("InventoryUI_OK_Button"));
    }
}

void InventoryUI::Send_C2S_CardInvenExtend() {
    SendQueued<C2S_CardInvenExtend>();
}

}  // namespace ff
