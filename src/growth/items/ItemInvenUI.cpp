/*
 * Runs the equipment page: the hero's worn items, the details of the selected one and the buttons
 * that lead to other item pages. Show() rebuilds the list, takes the hero from the hero details
 * page and selects the first equipment cell. The details are read from the icon in the selected
 * cell, so the icons have to be refreshed before the details. Changes of equipment, whether by
 * event or by answer, go through one refresh that reads the inventory anew.
 */
#include "growth/items/ItemInvenUI.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/inventory/InventoryEvents.h"
#include "core/tables/Formulas.h"
#include "core/util/CardLook.h"
#include "engine/text/Format.h"
#include "engine/ui/ToggleList.h"
#include "growth/BoxExtension.h"
#include "growth/items/EquipmentRules.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Item.h"
#include "screens/items/ItemPages.h"
#include "screens/items/ItemRules.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr int kMaxItemBox = 300;

}  // namespace

REGISTER_COMPONENT(ItemInvenUI);

void ItemInvenUI::OnCreated() {
    JoinPage(LobbyPage::kItemInven, *this);
    InventoryEvents& events = Service<InventoryEvents>();
    events.equipmentPage = &Owner();
    // Releasing through this event and the answer to equipping end in the same refresh, so the two
    // cannot leave the page in different states.
    events.equipmentReleased.Connect(*this, &ItemInvenUI::RefreshAfterEquipmentChange);
    events.itemCapacityChanged.Connect(*this, &ItemInvenUI::UpdateInventoryCount);
    AddHandler(this, &ItemInvenUI::Recv_S2C_EquipItem);
    AddHandler(this, &ItemInvenUI::Recv_S2C_ItemSynthesize);
    AddHandler(this, &ItemInvenUI::Recv_S2C_GetItemSynthesize);
    AddHandler(this, &ItemInvenUI::Recv_S2C_ItemMagic);
    AddHandler(this, &ItemInvenUI::Recv_S2C_ItemCraft);
}

void ItemInvenUI::Show() {
    Screen::Show();
    RefillList();
    // Must come before UpdateInfo(), which looks the hero up by the slot stored here.
    UpdateHeroInfo();
    UpdateInfo();
    // Inside a tab's handler the toggle's own handler stays silent, so the choice is made here as well.
    SwitchOn(_equipSlotToggles, 0);
    // Set before the details are drawn, because they follow _selectSlot and not the toggles.
    _selectSlot = 0;
    UpdateSelectItemInfo();
}

void ItemInvenUI::UpdateHeroInfo() {
    _heroInfo = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    // The slot outlives the record: later refreshes use it to fetch the hero again. It is -1 when
    // no hero is given.
    _selectHeroSlot = _heroInfo ? _heroInfo->_slot : -1;
}

void ItemInvenUI::UpdateInfo() {
    // Fetched anew by slot, so that a record replaced in the inventory meanwhile is not shown in
    // its old state.
    _heroInfo = CardInven::Instance->GetCardInfo(_selectHeroSlot);
    _heroSlot->SetHeroInfo(_heroInfo);
    _heroSlot->ButtonToggleDisable();
    if (_heroInfo) {
        const auto equipment = EquipmentOf(*_heroInfo);
        for (size_t position = 0; position < equipment.size(); ++position) {
            ItemIconUI& icon = *_equipItemSlots.at(position);
            // An entry is either an item's uid or one of two marker values, for an empty and for a
            // closed cell. The markers have to be sorted out before the rest is looked up as a
            // uid.
            if (equipment[position] == ItemIconUI::kEmptyUID) {
                icon.SetEmpty();
            } else if (equipment[position] == ItemIconUI::kClosedUID) {
                icon.SetLock();
            } else {
                icon.SetInfoFromUID(equipment[position]);
            }
        }
    }
    // This cell is locked whatever the hero's entry says. It comes after the loop, which could
    // otherwise overwrite the lock.
    _equipItemSlots.at(eItemEquipSlot_Rune)->SetLock();
}

const ItemIconUI& ItemInvenUI::SelectedIcon() const {
    // Clamped so that there is a cell to return for any number: -1 gives the first one.
    return *_equipItemSlots.at(std::clamp(_selectSlot, 0, MAXSLOT - 1));
}

void ItemInvenUI::UpdateSelectItemInfo() {
    const ItemIconUI& icon = SelectedIcon();
    const ItemInfoPtr record = icon.Info;
    // An empty or locked cell shows the notice in place of the details.
    ShowDetails(record != nullptr && !icon.isLock);
    if (!record || icon.isLock) {
        return;
    }
    _selectItemIcon->SetInfo(record);
    const RowPtr<ItemData> row = Table<ItemData>::GetProperty(record->tableID);
    if (!row) {
        // The panel was switched on above, so it has to be taken back when the item has no table
        // row.
        ShowDetails(false);
        return;
    }
    _label_SelectItemName->SetText(row->Name);
    if (HasMainOption(row->Type)) {
        _staticLabel_MainOption->SetText(MainOptionName(row->Type));
    }
    _staticLabel_SubOption->SetText(StringUtil::GetItemSubTypeString(row->SubType));
    // The number shown includes the enchant level, whereas the line's visibility below depends on
    // the record's own point value.
    _label_Point->SetText(Thousands(CardInven::GetItemPointWithEnchant(*record)));
    _label_SubPoint->SetText(SubOptionValue(row->SubType, record->subPoint));

    const ItemControls controls = DetailsControls(*row, *record);
    ShowIfGiven(Obj_ItemEnchantButton, controls.enchant);
    ShowIfGiven(Obj_ItemAwakeButton, controls.awake);
    // Laid out after the buttons have been shown or hidden, so that no gap stays for a hidden one.
    // The option lines below follow the same order.
    Table_SelectItemButtons->Reposition();
    _mainOption->SetActive(record->point > 0);
    _subOption->SetActive(record->subPoint > 0);
    Table_SelectItemInfo->Reposition();
}

void ItemInvenUI::ShowDetails(bool shown) {
    _selectItemInfoObj->SetActive(shown);
    Obj_NoSelectItem->SetActive(!shown);
}

bool ItemInvenUI::IsEquipSelectSlot() const {
    return SelectedIcon().Info != nullptr;
}

bool ItemInvenUI::IsLockSelectSlot() const {
    return SelectedIcon().isLock;
}

int ItemInvenUI::GetSelectSlotType() const {
    return SelectedIcon().SlotType;
}

std::string ItemInvenUI::GetSelectSlotName() const {
    // Tested here because SelectedIcon() would quietly take the nearest cell. The text keys count
    // from 1, so slot 0 reads "EquipSlot1".
    if (_selectSlot < 0 || _selectSlot >= MAXSLOT) {
        return "";
    }
    return GameText(Format("EquipSlot{0}", _selectSlot + 1));
}

int ItemInvenUI::GetItemReleaseGold(int16_t id) {
    const RowPtr<ItemData> row = Table<ItemData>::GetProperty(id);
    return row ? ItemReleaseGold(row->Grade) : 0;
}

void ItemInvenUI::OnToggleEquipSlot() {
    // When no toggle is on, the selection stays as it was.
    if (const auto chosen = ChosenIndex(_equipSlotToggles)) {
        _selectSlot = *chosen;
        UpdateSelectItemInfo();
    }
}

void ItemInvenUI::OnToggleListTab() {
    // Keeps the current tab when none is on. Show() then starts the new list at its top and also
    // puts the selection back on the first cell.
    _curTab = ChosenIndex(_lsitTab).value_or(_curTab);
    Show();
}

void ItemInvenUI::OnSellButtonClick() {
    OpenPage(LobbyPage::kItemSell);
}

void ItemInvenUI::OnEquipReleaseButtonClick() {
    // The box calls the release by its method name, so the string must match the callback. Nothing
    // is sent before the player confirms.
    MessageBoxUI::Instance->PushMessageBox(GameText("ItemReleaseQustion"), &Owner(), "Send_C2S_ItemEquipRelease",
                                           GameText("ItemRelease"));
}

void ItemInvenUI::OnEnchantButtonClick() {
    // The enchant page reads its target from this field when it opens, so it is set first. An
    // empty cell stores null, and Enchant() then opens nothing.
    _enchantDestItemInfo = SelectedIcon().Info;
    Enchant();
}

void ItemInvenUI::Enchant() {
    if (_enchantDestItemInfo) {
        OpenPage(LobbyPage::kItemEnchant);
    }
}

void ItemInvenUI::OnItemAwakeButtonClick() {
    // The item is announced before the page opens, so that a listener already has it by then.
    Service<ItemPages>().awakeningChosen.Emit(SelectedIcon().Info);
    OpenPage(LobbyPage::kItemAwakePopupUI);
}

void ItemInvenUI::ItemInvenExtendButtonClick() {
    OfferBoxExtension(CardInven::Instance->_itemInvenSize, kMaxItemBox,
                      {.full = "ItemInvenUI_NoMoreExpand_Message",
                       .shortOfGold = "ItemInvenUI_NotEnoughExpansionCost_Message",
                       .offer = "ItemInvenUI_ExpandItemBox_Message",
                       .ok = "ItemInvenUI_OK_Button"},
                      Owner(), "Send_C2S_ItemInvenExtend");
}

void ItemInvenUI::Send_C2S_ItemEquipRelease() {
    // Sends the hero's slot and the number of the selected cell, not the item itself. Both are
    // read when the box is confirmed.
    SendQueued<C2S_ItemEquipRelease>(_selectHeroSlot, static_cast<uint8_t>(_selectSlot));
}

void ItemInvenUI::Send_C2S_ItemInvenExtend() {
    SendQueued<C2S_ItemInvenExtend>();
}

// The hidden hero details take the fresh record too, so that they show the new stats on the way back.
void ItemInvenUI::RefreshAfterEquipmentChange() {
    if (HeroInfoUI::Instance) {
        HeroInfoUI::Instance->SetInfo(CardInven::Instance->GetCardInfo(_selectHeroSlot));
    }
    // Refreshes the icons first, since the details at the end are read from the selected one.
    UpdateInfo();
    UpdateInfoList();
    UpdateSelectItemInfo();
}

void ItemInvenUI::Recv_S2C_EquipItem(const S2C_EquipItem&) {
    // Nothing is taken from the answer itself; the refresh reads the state from the inventory.
    RefreshAfterEquipmentChange();
}

}  // namespace ff
