#include "growth/items/ItemInvenUI.h"

#include <algorithm>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/inventory/InventoryEvents.h"
#include "core/tables/Formulas.h"
#include "core/util/CardLook.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "engine/ui/ToggleList.h"
#include "growth/acquisition/GetItemUI.h"
#include "growth/items/EquipmentRules.h"
#include "growth/items/ItemBeforeAfterUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Item.h"
#include "screens/items/ItemPages.h"
#include "screens/items/ItemRules.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr int kMaxItemBox = 300;
// How far below its start the list camera goes before the window moves on by one item.
constexpr float kScrollThreshold = 198.0f;
constexpr float kCameraX = 5000.0f;

constexpr ResultText kSynthesisRefusals[] = {
    {kItemSynthesizeResult_NotEnoughGold, "ItemInvenUI_BecauseNotEnoughGold_Message"},
    {kItemSynthesizeResult_NotCondition, "ItemInvenUI_BecauseIsNotMaxEnchant_Message"},
    {kItemSynthesizeResult_MaxGrade, "ItemInvenUI_BecauseGrade_Message"},
    {kItemSynthesizeResult_NotFoundItem, "ItemInvenUI_BecauseIsNotExist"},
    {kItemSynthesizeResult_Equip, "ItemInvenUI_BecauseEquip_Message"},
};

constexpr ResultText kMagicRefusals[] = {
    {kItemMagicResult_NotGrade, "kItemMagicResult_NotGrade"},
    {kItemMagicResult_NotEnoughRuby, "kItemMagicResult_NotEnoughRuby"},
    {kItemMagicResult_Equip, "kItemMagicResult_Equip"},
};

constexpr ResultText kCraftRefusals[] = {
    {kItemCraftResult_NotGrade, "kItemCraftResult_NotGrade"},
    {kItemCraftResult_NotEnoughRuby, "kItemCraftResult_NotEnoughRuby"},
};

constexpr ItemType kTabKinds[][2] = {
    {ItemType::eIT_Weapon, ItemType::eIT_Armor},
    {ItemType::eIT_Accessory, ItemType::eIT_Accessory},
};

bool IsOnTab(int tab, ItemType type) {
    return std::ranges::find(kTabKinds[std::clamp(tab, 0, 1)], type) != std::end(kTabKinds[std::clamp(tab, 0, 1)]);
}

}  // namespace

REGISTER_COMPONENT(ItemInvenUI);

void ItemInvenUI::OnCreated() {
    JoinPage(LobbyPage::kItemInven, *this);
    InventoryEvents& events = Service<InventoryEvents>();
    events.equipmentPage = &Owner();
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
    _curStartSlot = 0;
    _curLastSlot = 0;
    for (const Handle<ItemListSlot>& row : _list) {
        if (row) {
            row->Owner().Destroy();
        }
    }
    _list.clear();

    UpdateInfoList();
    for (int index = 0; index < std::min(_listSize, MAXSLOT); ++index) {
        if (ItemListSlot* row = MakeRow(_infoList[index], index)) {
            _list.emplace_back(row);
        }
        ++_curLastSlot;
    }
    PlaceRows();
    _draggableCamera->SetLocalPosition({kCameraX, _cameraStartPos, 0.0f});
    _lastUpdatePos = Vec3(0.0f);

    UpdateHeroInfo();
    UpdateInfo();
    // Inside a tab's handler the toggle's own handler stays silent, so the choice is made here as well.
    SwitchOn(_equipSlotToggles, 0);
    _selectSlot = 0;
    UpdateSelectItemInfo();
}

ItemListSlot* ItemInvenUI::MakeRow(const ItemInfoPtr& info, int index) {
    ItemListSlot* row = InstantiateAs<ItemListSlot>(_itemListSlotRes, _listObj);
    if (row) {
        row->Owner().SetName(Format("ItemListSlot_{0}", index));
        row->SetInfo(info);
    }
    return row;
}

void ItemInvenUI::PlaceRows() {
    for (size_t index = 0; index < _list.size(); ++index) {
        if (_list[index]) {
            _list[index]->Owner().SetLocalPosition({0.0f, -static_cast<float>(slotHeight) * index, 0.0f});
        }
    }
}

void ItemInvenUI::UpdateInventoryCount() {
    const CardInven& inventory = *CardInven::Instance;
    _label_SlotCount->SetText(Format("{0}/{1}", inventory._itemList.size(), inventory._itemInvenSize));
}

void ItemInvenUI::UpdateInfoList() {
    _infoList.clear();
    for (const ItemInfoPtr& item : CardInven::Instance->_itemList) {
        const RowPtr<ItemData> row = Table<ItemData>::GetProperty(item->tableID);
        if (row && IsOnTab(_curTab, row->Type)) {
            _infoList.push_back(item);
        }
    }
    std::ranges::stable_sort(_infoList, ItemSort);
    _listSize = static_cast<int>(_infoList.size());
    UpdateInventoryCount();

    const int rows = static_cast<int>(_list.size());
    while (_curStartSlot > 0 && _listSize < _curStartSlot + rows) {
        --_curStartSlot;
    }
    _curLastSlot = _curStartSlot;
    for (int index = 0; index < rows; ++index) {
        const int item = _curStartSlot + index;
        if (_list[index]) {
            const bool shown = index < _listSize && item < _listSize;
            if (shown) {
                _list[index]->SetInfo(_infoList[item]);
            }
            _list[index]->Owner().SetActive(shown);
        }
        ++_curLastSlot;
    }
}

void ItemInvenUI::Update() {
    if (_draggableCamera->LocalPosition() == _lastUpdatePos) {
        return;
    }
    ScrollWindow();
    _lastUpdatePos = _draggableCamera->LocalPosition();
}

// At most one row moves in each direction a frame.
void ItemInvenUI::ScrollWindow() {
    const float height = _draggableCamera->LocalPosition().y;
    if (_curLastSlot < _listSize && height < _cameraStartPos - kScrollThreshold && !_list.empty()) {
        _draggableCamera->SetLocalPosition({kCameraX, height + slotHeight, 0.0f});
        if (_list.front()) {
            _list.front()->Owner().Destroy();
        }
        _list.erase(_list.begin());
        ++_curStartSlot;
        if (ItemListSlot* row = MakeRow(_infoList[_curLastSlot], _curLastSlot)) {
            _list.emplace_back(row);
        }
        ++_curLastSlot;
        PlaceRows();
    }
    const float now = _draggableCamera->LocalPosition().y;
    if (_curStartSlot > 0 && now > _cameraStartPos && !_list.empty()) {
        _draggableCamera->SetLocalPosition({kCameraX, now - slotHeight, 0.0f});
        if (_list.back()) {
            _list.back()->Owner().Destroy();
        }
        _list.pop_back();
        --_curStartSlot;
        --_curLastSlot;
        if (ItemListSlot* row = MakeRow(_infoList[_curStartSlot], _curStartSlot)) {
            _list.emplace(_list.begin(), row);
        }
        PlaceRows();
    }
}

void ItemInvenUI::UpdateHeroInfo() {
    _heroInfo = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    _selectHeroSlot = _heroInfo ? _heroInfo->_slot : -1;
}

void ItemInvenUI::UpdateInfo() {
    _heroInfo = CardInven::Instance->GetCardInfo(_selectHeroSlot);
    _heroSlot->SetHeroInfo(_heroInfo);
    _heroSlot->ButtonToggleDisable();
    if (_heroInfo) {
        const auto equipment = EquipmentOf(*_heroInfo);
        for (size_t position = 0; position < equipment.size(); ++position) {
            ItemIconUI& icon = *_equipItemSlots.at(position);
            if (equipment[position] == ItemIconUI::kEmptyUID) {
                icon.SetEmpty();
            } else if (equipment[position] == ItemIconUI::kClosedUID) {
                icon.SetLock();
            } else {
                icon.SetInfoFromUID(equipment[position]);
            }
        }
    }
    _equipItemSlots.at(eItemEquipSlot_Rune)->SetLock();
}

const ItemIconUI& ItemInvenUI::SelectedIcon() const {
    return *_equipItemSlots.at(std::clamp(_selectSlot, 0, MAXSLOT - 1));
}

void ItemInvenUI::UpdateSelectItemInfo() {
    const ItemIconUI& icon = SelectedIcon();
    const ItemInfoPtr record = icon.Info;
    ShowDetails(record != nullptr && !icon.isLock);
    if (!record || icon.isLock) {
        return;
    }
    _selectItemIcon->SetInfo(record);
    const RowPtr<ItemData> row = Table<ItemData>::GetProperty(record->tableID);
    if (!row) {
        ShowDetails(false);
        return;
    }
    _label_SelectItemName->SetText(row->Name);
    if (HasMainOption(row->Type)) {
        _staticLabel_MainOption->SetText(MainOptionName(row->Type));
    }
    _staticLabel_SubOption->SetText(StringUtil::GetItemSubTypeString(row->SubType));
    _label_Point->SetText(FormatNumber(CardInven::GetItemPointWithEnchant(*record)));
    _label_SubPoint->SetText(SubOptionValue(row->SubType, record->subPoint));

    const ItemControls controls = DetailsControls(*row, *record);
    ShowIfGiven(Obj_ItemEnchantButton, controls.enchant);
    ShowIfGiven(Obj_ItemAwakeButton, controls.awake);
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
    if (const auto chosen = ChosenIndex(_equipSlotToggles)) {
        _selectSlot = *chosen;
        UpdateSelectItemInfo();
    }
}

void ItemInvenUI::OnToggleListTab() {
    _curTab = ChosenIndex(_lsitTab).value_or(_curTab);
    Show();
}

void ItemInvenUI::OnSellButtonClick() {
    OpenPage(LobbyPage::kItemSell);
}

void ItemInvenUI::OnEquipReleaseButtonClick() {
    MessageBoxUI::Instance->PushMessageBox(GameText("ItemReleaseQustion"), &Owner(), "Send_C2S_ItemEquipRelease",
                                           GameText("ItemRelease"));
}

void ItemInvenUI::OnEnchantButtonClick() {
    _enchantDestItemInfo = SelectedIcon().Info;
    Enchant();
}

void ItemInvenUI::Enchant() {
    if (_enchantDestItemInfo) {
        OpenPage(LobbyPage::kItemEnchant);
    }
}

void ItemInvenUI::OnItemAwakeButtonClick() {
    Service<ItemPages>().awakeningChosen.Emit(SelectedIcon().Info);
    OpenPage(LobbyPage::kItemAwakePopupUI);
}

void ItemInvenUI::ItemInvenExtendButtonClick() {
    const int size = CardInven::Instance->_itemInvenSize;
    if (size >= kMaxItemBox) {
        ShowGameText("ItemInvenUI_NoMoreExpand_Message");
        return;
    }
    const int64_t cost = BoxExtensionCost(size);
    if (UserInfo::Instance->_gold >= cost) {
        MessageBoxUI::Instance->PushMessageBox(GameText("ItemInvenUI_ExpandItemBox_Message", size + 1, Thousands(cost)),
                                               &Owner(), "Send_C2S_ItemInvenExtend", GameText("ItemInvenUI_OK_Button"));
    } else {
        ShowGameText("ItemInvenUI_NotEnoughExpansionCost_Message", size + 1, Thousands(cost));
    }
}

void ItemInvenUI::Send_C2S_ItemEquipRelease() {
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
    UpdateInfo();
    UpdateInfoList();
    UpdateSelectItemInfo();
}

void ItemInvenUI::Recv_S2C_EquipItem(const S2C_EquipItem&) {
    RefreshAfterEquipmentChange();
}

void ItemInvenUI::Recv_S2C_ItemSynthesize(const S2C_ItemSynthesize& reply) {
    if (reply.result == kItemSynthesizeResult_Success) {
        UpdateInfoList();
    } else {
        ShowResultText(kSynthesisRefusals, reply.result);
    }
}

void ItemInvenUI::Recv_S2C_GetItemSynthesize(const S2C_GetItemSynthesize& reply) {
    if (GetItemUI::Instance) {
        GetItemUI::Instance->Show(std::make_shared<ItemInfo>(reply.itemInfo));
    }
    UpdateInfoList();
}

void ItemInvenUI::SendItemMagic(ItemListSlot& row) {
    _magicSent = SentOperation{&row, *row.Info};
    SendQueued<C2S_ItemMagic>(row.Info->slot);
}

void ItemInvenUI::SendItemCraft(ItemListSlot& row) {
    _craftSent = SentOperation{&row, *row.Info};
    SendQueued<C2S_ItemCraft>(row.Info->slot);
}

void ItemInvenUI::Recv_S2C_ItemMagic(const S2C_ItemMagic& reply) {
    if (!_magicSent) {
        return;
    }
    if (reply.result == kItemMagicResult_Success) {
        ShowRerolled(ItemBeforeAfterUI::kMagic, reply.itemInfo);
    } else {
        ShowResultText(kMagicRefusals, reply.result);
    }
    _magicSent.reset();
}

void ItemInvenUI::Recv_S2C_ItemCraft(const S2C_ItemCraft& reply) {
    if (!_craftSent) {
        return;
    }
    if (reply.result == kItemCraftResult_Success) {
        ShowRerolled(ItemBeforeAfterUI::kCraft, reply.itemInfo);
        // The wearer's details may show this very item.
        UpdateInfo();
        UpdateSelectItemInfo();
    } else {
        ShowResultText(kCraftRefusals, reply.result);
    }
    _craftSent.reset();
}

// The item list that came ahead of the answer holds the changed item as a new record; the row takes that one.
void ItemInvenUI::ShowRerolled(int uiType, const ItemInfo& after) {
    const SentOperation& sent = uiType == ItemBeforeAfterUI::kMagic ? *_magicSent : *_craftSent;
    const ItemInfo& before = sent.before;
    if (ItemBeforeAfterUI::Instance) {
        ItemBeforeAfterUI::Instance->Show(static_cast<ItemBeforeAfterUI::ItemBeforeAfterType>(uiType), after.tableID,
                                          after.point, after.subPoint, before.tableID, before.point, before.subPoint);
    }
    ItemInfoPtr record = CardInven::Instance->GetItemInfoFromSlot(before.slot);
    if (!record) {
        record = std::make_shared<ItemInfo>(after);
    }
    // In its place, so that the list keeps its order and a row made again while scrolling shows it too.
    std::ranges::replace_if(
        _infoList, [&before](const ItemInfoPtr& item) { return item->slot == before.slot; }, record);
    if (sent.row) {
        sent.row->SetInfo(record);
    }
}

}  // namespace ff
