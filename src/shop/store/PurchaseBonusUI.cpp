/*
 * Builds the bonus board once from its table and marks the reached steps each time the server
 * sends the account's mileage. Show only sends the request; Recv_S2C_PurchaseBonusInfo writes the
 * total, scrolls back to the start and updates the marks.
 */
#include "shop/store/PurchaseBonusUI.h"

#include "core/data/Table.h"
#include "core/text/Texts.h"
#include "engine/scene/Templates.h"
#include "net/Requests.h"
#include "net/protocol/messages/Shop.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(PurchaseBonusSlot);
REGISTER_COMPONENT(PurchaseBonusUI);

void PurchaseBonusSlot::OnCreated() {
    StaticLabel_ReceivedBonus->SetText(GameText("StaticLabel_ReceivedBonus"));
}

void PurchaseBonusSlot::SetInfo(int tableID) {
    _tableData = Table<PurchaseBonusData>::GetProperty(tableID);
    if (!_tableData) {
        return;
    }
    Label_AchivementBonus->SetText(GameText("PurchaseBonusAchivementMilease", Thousands(_tableData->CheckMileage)));
    for (size_t i = 0; i < _bonusItemSlots.size() && i < _tableData->PresentItemID.size(); ++i) {
        const int reward = _tableData->PresentItemID[i];
        _bonusItemSlots[i]->Owner().SetActive(reward != -1);
        // Ids and counts are parallel lists under one index, so a row needs a count for each id,
        // even for the -1 that marks an unused place and hides its slot.
        _bonusItemSlots[i]->SetInfo(reward, _tableData->PresentItemCount[i]);
    }
}

void PurchaseBonusSlot::SetRewarded(bool isReceived) {
    StaticLabel_ReceivedBonus->Owner().SetActive(isReceived);
}

void PurchaseBonusUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kPurchaseBonus, *this);
    // The body stays off until the first mileage reply, so the steps are not seen before their
    // marks are set.
    _uiObj->SetActive(false);
}

void PurchaseBonusUI::OnStarted() {
    AddHandler(this, &PurchaseBonusUI::Recv_S2C_PurchaseBonusInfo);
    StaticLabel_Title->SetText(GameText("StaticLabe_PurchaseBonus"));
    StaticLabel_Tip->SetText(GameText("PurchaseBonusTip"));
    for (const RowPtr<PurchaseBonusData>& row : Table<PurchaseBonusData>::TableList()) {
        if (auto* slot = InstantiateAs<PurchaseBonusSlot>(Res_PurchaseBonusSlot, &Table_ListSlots->Owner())) {
            slot->SetInfo(row->ID);
            _slots.emplace_back(slot);
        }
    }
    Table_ListSlots->Reposition();
    Obj_Camera->ScrollTo(0.0f);
}

void PurchaseBonusUI::Show() {
    Screen::Show();
    SendQueued<C2S_PurchaseBonusInfo>();
}

void PurchaseBonusUI::Recv_S2C_PurchaseBonusInfo(const S2C_PurchaseBonusInfo& reply) {
    _mileage = reply.mileage;
    Label_TotalMileage->SetText(GameText("Label_PurchaseBonusTotalMileage", Thousands(_mileage)));
    Obj_Camera->Stop();
    Obj_Camera->ScrollTo(0.0f);
    _uiObj->SetActive(true);
    for (const Handle<PurchaseBonusSlot>& slot : _slots) {
        // A slot whose id had no table row has no threshold to compare with and is passed over.
        if (slot && slot->TableData()) {
            // Reaching the threshold exactly is enough: a total of 5000 marks the steps at 3000
            // and 5000, but not one at 5001.
            slot->SetRewarded(_mileage >= slot->TableData()->CheckMileage);
        }
    }
}

void PurchaseBonusUI::Hide() {
    Screen::Hide();
}

void PurchaseBonusUI::OnCloseButtonClick() {
    Hide();
}

}  // namespace ff
