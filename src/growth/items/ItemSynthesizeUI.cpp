/*
 * Offers the materials that can go with the item chosen on the equipment page and sends the pair
 * to be synthesized. The item arrives by signal through SetInfo and has to be there before Show,
 * which filters the bag by its grade. Row toggles move a material in and out of the source cell,
 * and the button reads that cell.
 */
#include "growth/items/ItemSynthesizeUI.h"

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "core/tables/EnchantRules.h"
#include "engine/text/Format.h"
#include "growth/acquisition/GetItemUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Item.h"
#include "screens/items/ItemPages.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// At most one material is chosen at a time.
constexpr int kMaterialGroup = 22;

}  // namespace

REGISTER_COMPONENT(ItemSynthesizeUI);

void ItemSynthesizeUI::OnCreated() {
    JoinPage(LobbyPage::kItemSynthesize, *this);
    ItemPages& pages = Service<ItemPages>();
    pages.synthesisChosen.Connect(*this, &ItemSynthesizeUI::SetInfo);
    pages.synthesizeRowToggled.Connect(*this, &ItemSynthesizeUI::OnToggleItemListSlot);
}

int ItemSynthesizeUI::GetSynthesizeGold(int grade) {
    return SynthesisGold(grade);
}

// 0 stands for no chosen item or one without a table row.
int ItemSynthesizeUI::ChosenGrade() const {
    const RowPtr<ItemData> row = _info ? Table<ItemData>::GetProperty(_info->tableID) : nullptr;
    return row ? row->Grade : 0;
}

// The list starts again at its first row, in the order of the bag.
void ItemSynthesizeUI::Show() {
    Screen::Show();
    _destItemSlot->SetInfo(_info);
    // Emptied before the rows are shown, because their chosen test compares each item with this
    // cell.
    _srcItemSlot->SetEmpty();
    _infoList.clear();
    const int grade = ChosenGrade();
    for (const ItemInfoPtr& item : CardInven::Instance->_itemList) {
        const RowPtr<ItemData> row = Table<ItemData>::GetProperty(item->tableID);
        // A material must be another item, worn by nobody, of the same grade and enchanted to
        // exactly kMaxWeaponEnchant. The uid test keeps the chosen item from being offered as its
        // own material.
        const bool fits = row && _info && item->uid != _info->uid && item->equipHeroUID == -1 &&
                          item->enchant == kMaxWeaponEnchant && row->Grade == grade;
        if (fits) {
            _infoList.push_back(item);
        }
    }
    const auto chosen = [this](const ItemInfoPtr& item) { return _srcItemSlot->Info == item; };
    ShowItemRows(*_list, _infoList, {.chosen = chosen, .group = kMaterialGroup});
    Label_ItemSynthesizeGold->SetText(GameText("ItemSynthesizeUI_Cost", SynthesisGold(grade)));
    Label_NoMaterial->SetActive(_infoList.empty());
}

void ItemSynthesizeUI::OnToggleItemListSlot(ItemListSelectSlot& row) {
    if (!row._toggle) {
        return;
    }
    // Going from material A to B switches one row on and the other off. The cell is cleared only
    // if it still holds the row's own item, so A going off after B came on does not remove B.
    if (row._toggle->Value()) {
        _srcItemSlot->SetInfo(row.Info);
    } else if (_srcItemSlot->Info == row.Info) {
        _srcItemSlot->SetEmpty();
    }
}

void ItemSynthesizeUI::OnSynthesizeButtonClick() {
    if (!_srcItemSlot->Info || !_info) {
        ShowGameText("ItemSynthesizeUI_SelectEquipment_Message");
        return;
    }
    const int grade = ChosenGrade();
    // Gold is tested before grade, so a player short of both hears about the gold.
    if (UserInfo::Instance->_gold < SynthesisGold(grade)) {
        ShowGameText("ItemSynthesizeUI_NotEnoughGold_Message");
        return;
    }
    if (grade == CardInfoEnum::eMaxGrade) {
        ShowGameText("ItemSynthesizeUI_Grade_Message");
        return;
    }
    // The page closes before the request is sent, yet _info and the source cell are read
    // afterwards. Closing must therefore leave both in place.
    GoBack();
    if (GetItemUI::Instance) {
        GetItemUI::Instance->HideOneMoreButton();
    }
    // The order matters: first the slot of the chosen item, then that of its material.
    SendQueued<C2S_ItemSynthesize>(_info->slot, _srcItemSlot->Info->slot);
}

}  // namespace ff
