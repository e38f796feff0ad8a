/*
 * Lets the player gather unworn items for one sale, with the sell cells themselves as the only
 * record of what is chosen. Row toggles and grade toggles both end in PlaceItem, which changes a
 * cell, closes the gaps and renews the total. Rows ask the cells whether they should be switched
 * on, and the request is built from the cells once the question is confirmed. The reply asks for a
 * fresh item list, and its arrival runs Show again if the page is open.
 */
#include "growth/items/ItemSellUI.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/inventory/InventoryEvents.h"
#include "engine/text/Format.h"
#include "growth/items/ItemCells.h"
#include "net/Requests.h"
#include "net/protocol/messages/Item.h"
#include "screens/items/ItemPages.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(ItemSellUI);

void ItemSellUI::OnCreated() {
    JoinPage(LobbyPage::kItemSell, *this);
    Service<ItemPages>().sellRowToggled.Connect(*this, &ItemSellUI::OnToggleItemListSlot);
    // A fresh list after a sale rebuilds the open page.
    Service<InventoryEvents>().itemListArrived.Connect(*this, [this] {
        // A hidden page needs no rebuild, because Show collects the items anew at each opening.
        if (IsShown()) {
            Show();
        }
    });
    AddHandler(this, &ItemSellUI::Recv_S2C_SellItem);
}

bool ItemSellUI::ItemGradeUpSort(const ItemInfoPtr& left, const ItemInfoPtr& right) {
    const auto key = [](const ItemInfoPtr& item) {
        const RowPtr<ItemData> row = item ? Table<ItemData>::GetProperty(item->tableID) : nullptr;
        // Pairs compare their first part first, and false sorts before true. Grade 3 gives (false,
        // 3) and a missing row (true, 0), so the missing row comes last in spite of its 0.
        return std::pair(row == nullptr, row ? static_cast<int>(row->Grade) : 0);
    };
    return key(left) < key(right);
}

void ItemSellUI::Show() {
    Screen::Show();
    // The cells must be empty before the rows are shown, because the chosen test below looks into
    // them; an item left in a cell would show as switched on.
    for (const Handle<ItemIconUI>& cell : _slots) {
        cell->SetEmpty();
    }
    _infoList.clear();
    for (const ItemInfoPtr& item : CardInven::Instance->_itemList) {
        if (item->equipHeroUID == -1) {
            _infoList.push_back(item);
        }
    }
    // The sort is stable, so items of one grade keep their order from the bag.
    std::ranges::stable_sort(_infoList, &ItemSellUI::ItemGradeUpSort);

    ShowItemRows(*_list, _infoList,
                 {.chosen = [this](const ItemInfoPtr& item) { return GetItemSrcSlot(item) != nullptr; }});
    for (const Handle<Toggle>& toggle : _toggle_gradeSelect) {
        toggle->SetValue(false);
    }
    ResetSrcItemSlot();
    UpdateTotal();
    Label_NoItem->SetActive(_infoList.empty());
}

void ItemSellUI::OnToggleItemListSlot(ItemListSelectSlot& row) {
    if (!row._toggle || !row.Info) {
        return;
    }
    if (!PlaceItem(row.Info, row._toggle->Value())) {
        // Inside the row's own handler, or a grade toggle's, so this change calls nobody.
        row._toggle->SetValue(false);
    }
}

// A row that comes into view for an item in a cell is switched on too, and finds it there already.
bool ItemSellUI::PlaceItem(const ItemInfoPtr& info, bool chosen) {
    // Choosing an item that has a cell, or clearing one that has none, changes no choice. Repeated
    // calls are therefore harmless and an item cannot take a second cell.
    ItemIconUI* cell = GetItemSrcSlot(info);
    bool placed = true;
    if (chosen && !cell) {
        if (ItemIconUI* empty = GetEmptySrcItemSlot()) {
            empty->SetInfo(info);
        } else {
            ShowGameText("ItemSellUI_OneTimeTo15_Message");
            placed = false;
        }
    } else if (!chosen && cell) {
        cell->SetEmpty();
    }
    // Closes the gap after each change: with A, B and C chosen, clearing B leaves A and C in the
    // first two cells. OnSellButtonClick relies on this.
    ResetSrcItemSlot();
    UpdateTotal();
    return placed;
}

void ItemSellUI::OnClickOneStarToggle() {
    OnToggleSelectGradeItem(1);
}

void ItemSellUI::OnClickTwoStarToggle() {
    OnToggleSelectGradeItem(2);
}

void ItemSellUI::OnClickThreeStarToggle() {
    OnToggleSelectGradeItem(3);
}

void ItemSellUI::OnToggleSelectGradeItem(int grade) {
    // Grades count from 1 and toggles from 0, so grade 3 reads toggle 2 and needs at least three
    // toggles.
    if (grade < 1 || grade > std::ssize(_toggle_gradeSelect)) {
        return;
    }
    const bool value = _toggle_gradeSelect[grade - 1]->Value();
    for (const ItemInfoPtr& item : _infoList) {
        // The rows in sight go through their own path; the others only have their cells.
        if (ItemListSelectSlot* row = ShownRowOf(*_list, item)) {
            row->CheckGrade(grade, value);
            continue;
        }
        const RowPtr<ItemData> data = Table<ItemData>::GetProperty(item->tableID);
        // Only items whose state differs from the toggle are passed on, so those already chosen by
        // hand stay in their cells.
        if (data && data->Grade == grade && (GetItemSrcSlot(item) != nullptr) != value) {
            PlaceItem(item, value);
        }
    }
}

ItemIconUI* ItemSellUI::GetItemSrcSlot(const ItemInfoPtr& info) const {
    return CellHolding(_slots, info);
}

ItemIconUI* ItemSellUI::GetEmptySrcItemSlot() const {
    return FirstEmptyCell(_slots);
}

void ItemSellUI::ResetSrcItemSlot() {
    CloseUpItemCells(_slots, &ItemIconUI::SetInfo);
}

void ItemSellUI::UpdateTotal() {
    int64_t total = 0;
    for (const Handle<ItemIconUI>& cell : _slots) {
        // An item without a table row adds nothing: cells worth 300 and 500 beside such an item
        // total 800.
        if (cell->Info && cell->_itemData) {
            total += cell->_itemData->SellGold;
        }
    }
    _label_AllSellPrice->SetText(Thousands(total));
}

void ItemSellUI::OnSellButtonClick() {
    // Looking at the first cell is enough, because the chosen items are kept together at the
    // front.
    if (_slots.empty() || !_slots.front()->Info) {
        ShowGameText("SelectSellItem");
        return;
    }
    MessageBoxUI::Instance->PushMessageBox(GameText("ReallySellItemQuestion"), &Owner(), "SendSellPacket",
                                           GameText("ItemSellUI_Sell_Button"));
}

// Sends the bag slots of the items, not their uids, read from the cells when the question is
// answered. If the cells have been emptied by then, no request goes out.
void ItemSellUI::SendSellPacket() {
    std::vector<int16_t> slots;
    for (const Handle<ItemIconUI>& cell : _slots) {
        if (cell->Info) {
            slots.push_back(cell->Info->slot);
        }
    }
    if (!slots.empty()) {
        SendQueued<C2S_SellItem>(slots);
    }
}

void ItemSellUI::Recv_S2C_SellItem(const S2C_SellItem&) {
    ShowGameText("SellItemComplete");
    // The sold items stay in the cells until the new list arrives and Show empties them.
    CardInven::Instance->C2S_ItemInvenInfo();
}

}  // namespace ff
