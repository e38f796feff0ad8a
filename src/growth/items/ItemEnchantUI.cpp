/*
 * Lets the player fill material cells for one target item and checks the start of an enchant run.
 * Show() takes the target from the equipment page, empties the cells and lists the items that fit.
 * Row toggles then put a material into the first empty cell or take it out, and after each such
 * change the cells are closed up and the gold is worked out again. The filled cells therefore
 * stand first without gaps, which both the gold estimate and the result screen rely on.
 */
#include "growth/items/ItemEnchantUI.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/tables/EnchantRules.h"
#include "engine/text/Format.h"
#include "growth/items/ItemCells.h"
#include "growth/items/ItemEnchantResultUI.h"
#include "growth/items/ItemInvenUI.h"
#include "lobby/UserInfoUI.h"
#include "screens/items/ItemPages.h"
#include "screens/items/ItemRules.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// A material above this grade, or with a level of its own, is worth a second thought.
constexpr int kHighMaterialGrade = 3;

// Lower grades first; within a grade, higher levels first.
auto CandidateKey(const ItemInfoPtr& item) {
    // Grade 2 at level 5 gives (2, -5), grade 2 at level 0 gives (2, 0) and grade 3 at level 9
    // gives (3, -9), which is also their order in the list. An item without a table row counts as
    // grade 0.
    const RowPtr<ItemData> row = Table<ItemData>::GetProperty(item->tableID);
    return std::tuple(row ? row->Grade : 0, -static_cast<int>(item->enchant));
}

}  // namespace

REGISTER_COMPONENT(ItemEnchantUI);

void ItemEnchantUI::OnCreated() {
    JoinPage(LobbyPage::kItemEnchant, *this);
    ItemPages& pages = Service<ItemPages>();
    pages._destItemSlot = _destItemSlot.Get();
    pages.enchantRowToggled.Connect(*this, &ItemEnchantUI::OnToggleItemListSlot);
    pages.enchantPointChanged.Connect(*this, &ItemEnchantUI::UpdateEnchantPointLabel);
}

void ItemEnchantUI::Show() {
    Screen::Show();
    // Emptied before the list is built, because ListCandidates marks a row as chosen when its item
    // sits in a cell.
    for (const Handle<ItemIconUI>& cell : _slots) {
        cell->SetEmpty();
    }
    const ItemInfoPtr target = ItemInvenUI::Instance ? ItemInvenUI::Instance->_enchantDestItemInfo : nullptr;
    // The target must be in its cell before ListCandidates runs, since Fits() reads both the
    // record and its table row from there.
    _destItemSlot->SetInfo(target);
    if (_destItemSlot->_itemData) {
        ShowTexts(_destItemSlot->_itemData->Type);
    }
    ListCandidates();
    Service<ItemPages>().addEnchantPoint = 0;
    UpdateEnchantPointLabel();
    // No cell is filled at this point, so this mainly writes the gold for zero attempts over the
    // old figure.
    ResetSrcHeroSlot();
}

void ItemEnchantUI::ShowTexts(ItemType type) {
    // Points are shown for kinds with a main option. Accessories get a tip of their own and no
    // points line, and a type that is neither leaves the texts as they were.
    if (HasMainOption(type)) {
        _staticLabel_EnchantPointTip->SetText(GameText("staticLabel_EnchantPointTip"));
        _staticLabel_EnchantTip->SetText(GameText("ItemEnchantTip_1"));
        _staticLabel_EnchantTip->Owner().SetActive(true);
        _label_EnchantPoint->Owner().SetActive(true);
    } else if (type == ItemType::eIT_Accessory) {
        _staticLabel_EnchantPointTip->SetText(GameText("ItemEnchantTip_1_Accessory"));
        _staticLabel_EnchantTip->Owner().SetActive(false);
        _label_EnchantPoint->Owner().SetActive(false);
    }
}

bool ItemEnchantUI::Fits(const ItemInfo& item) const {
    const ItemInfoPtr& target = _destItemSlot->Info;
    const RowPtr<ItemData>& targetRow = _destItemSlot->_itemData;
    // The target cannot be its own material, and an item that a hero wears is left out; -1 stands
    // for no wearer.
    if (!target || !targetRow || item.uid == target->uid || item.equipHeroUID != -1) {
        return false;
    }
    // An accessory takes only items with the same table id. For the other targets the two items
    // need not match, as long as both kinds have a main option.
    if (targetRow->Type == ItemType::eIT_Accessory) {
        return item.tableID == target->tableID;
    }
    const RowPtr<ItemData> row = Table<ItemData>::GetProperty(item.tableID);
    return HasMainOption(targetRow->Type) && row && HasMainOption(row->Type);
}

// The list starts again at its first row, where its layout puts the camera.
void ItemEnchantUI::ListCandidates() {
    _infoList.clear();
    for (const ItemInfoPtr& item : CardInven::Instance->_itemList) {
        if (Fits(*item)) {
            _infoList.push_back(item);
        }
    }
    // The stable sort keeps the inventory's order among items of equal grade and level.
    std::ranges::stable_sort(_infoList, [](const ItemInfoPtr& left, const ItemInfoPtr& right) {
        return CandidateKey(left) < CandidateKey(right);
    });
    ShowItemRows(*_list, _infoList,
                 {.chosen = [this](const ItemInfoPtr& item) { return GetItemSrcSlot(item) != nullptr; }});
    Label_NoMaterial->SetActive(_infoList.empty());
}

void ItemEnchantUI::OnToggleItemListSlot(ItemListSelectSlot& row) {
    if (!row._toggle || !row.Info) {
        return;
    }
    // A row that comes into view for a material in a cell is switched on too, and asks nothing again.
    if (row._toggle->Value() && GetItemSrcSlot(row.Info)) {
        return;
    }
    if (row._toggle->Value()) {
        ItemIconUI* cell = GetEmptySrcItemSlot();
        if (!cell) {
            // Inside the row's own handler, so this change calls nobody.
            row._toggle->SetValue(false);
            ShowGameText("ItemEnchantUI_SelectTo10_Message");
            return;
        }
        const RowPtr<ItemData> data = Table<ItemData>::GetProperty(row.Info->tableID);
        std::string_view warning;
        // The later test wins, so an item of grade 4 at level 2 brings up the grade warning alone.
        if (row.Info->enchant > 0) {
            warning = "ItemEnchantUI_IsEnchantItem_Message";
        }
        if (data && data->Grade > kHighMaterialGrade) {
            warning = "ItemEnchantUI_IsHighGradeItem_Message";
        }
        if (!warning.empty()) {
            // Remembered for SetCancel, which the box calls by name and without saying which item
            // it was about.
            _tempSlot = row.Info;
            MessageBoxUI::Instance->PushMessageBox(GameText(warning), nullptr, "", GameText("ItemEnchantUI_Use_Button"),
                                                   &Owner(), "SetCancel", GameText("ItemEnchantUI_Cancle_Button"));
        }
        // The material goes in at once, even while the warning is open. Accepting needs no further
        // step, and cancelling takes it out again.
        cell->SetEnchantSrcInfo(row.Info);
    } else if (ItemIconUI* cell = GetItemSrcSlot(row.Info)) {
        cell->SetEmpty();
    }
    // Taking out the second of three materials leaves a gap, which this closes by moving the third
    // one up.
    ResetSrcHeroSlot();
}

void ItemEnchantUI::SetCancel() {
    // Emptying the field here makes a second call do nothing and lets go of the record.
    const ItemInfoPtr material = std::exchange(_tempSlot, nullptr);
    if (!material) {
        return;
    }
    if (ItemIconUI* cell = GetItemSrcSlot(material)) {
        cell->SetEmpty();
        ResetSrcHeroSlot();
    }
    // Its row's handler finds the cell emptied already.
    ItemListSelectSlot* row = ShownRowOf(*_list, material);
    // The row may have scrolled out of the window. Then there is no toggle to switch, and emptying
    // the cell was enough.
    if (row && row->_toggle) {
        row->_toggle->SetValue(false);
    }
}

void ItemEnchantUI::UpdateEnchantPointLabel() {
    const int own = _destItemSlot->Info ? _destItemSlot->Info->enchantPoint : 0;
    _label_EnchantPoint->SetText(GameText("HeroEnchantPoint", own, Service<ItemPages>().addEnchantPoint));
}

int ItemEnchantUI::GetEnchantGold(int grade, int enchant) {
    return EnchantGold(grade, enchant);
}

bool ItemEnchantUI::IsSrcItemAllEmpty() const {
    return std::ranges::none_of(_slots, [](const Handle<ItemIconUI>& cell) { return cell->Info != nullptr; });
}

// True while at least one cell is free, not only when all of them are.
bool ItemEnchantUI::IsEmptySrcHeroSlot() const {
    return GetEmptySrcItemSlot() != nullptr;
}

ItemIconUI* ItemEnchantUI::GetEmptySrcItemSlot() const {
    return FirstEmptyCell(_slots);
}

ItemIconUI* ItemEnchantUI::GetItemSrcSlot(const ItemInfoPtr& info) const {
    return CellHolding(_slots, info);
}

void ItemEnchantUI::ResetSrcHeroSlot() {
    // Materials that move are set through the same method as newly chosen ones, so both are drawn
    // alike. The gold comes second because it counts the filled cells from the front.
    CloseUpItemCells(_slots, &ItemIconUI::SetEnchantSrcInfo);
    UpdateMaxNeedGold();
}

void ItemEnchantUI::UpdateMaxNeedGold() {
    int64_t total = 0;
    const ItemIconUI& target = *_destItemSlot;
    if (target.Info && target._itemData) {
        const auto firstEmpty =
            std::ranges::find_if(_slots, [](const Handle<ItemIconUI>& cell) { return !cell->Info; });
        // The index of the first empty cell equals the number of materials: 3 when cells 0 to 2
        // are filled, and the number of cells when none is empty.
        const int tries = static_cast<int>(firstEmpty - _slots.begin());
        total = EnchantGoldEstimate(target._itemData->Grade, target.Info->enchant, tries);
    }
    _label_EnchantGold->SetText(GameText("HeroEnchantNeedGold", Thousands(total)));
}

void ItemEnchantUI::OnEnchantButtonClick() {
    const ItemIconUI& target = *_destItemSlot;
    if (IsSrcItemAllEmpty()) {
        ShowGameText("ItemEnchantSrcAllEmpty");
        return;
    }
    if (!target.Info || !target._itemData) {
        return;
    }
    // Only the first attempt has to be affordable here. With a price of 500 and 700 gold the run
    // starts even with three materials, and exactly 500 is enough too. Later prices are read again
    // during the run.
    const int gold = EnchantGold(target._itemData->Grade, target.Info->enchant);
    if (UserInfo::Instance->_gold < gold) {
        ShowGameText("ItemEnchantNotEnoughGold", gold);
        return;
    }
    const int maxLevel = MaxItemEnchant(target._itemData->Type);
    // A maximum of 0 or less means that the type has no cap, the same rule the result screen uses.
    if (maxLevel > 0 && target.Info->enchant >= maxLevel) {
        ShowGameText("CantEnchant_MaxEnchantItem");
        return;
    }
    // Hidden only after every check has passed, so a refused start leaves the page as it was. The
    // cells keep their contents, because the result screen's Show() reads the target and materials
    // from them.
    Hide();
    UserInfoUI::Instance->Hide();
    if (ItemEnchantResultUI::Instance) {
        ItemEnchantResultUI::Instance->Show();
    }
}

}  // namespace ff
