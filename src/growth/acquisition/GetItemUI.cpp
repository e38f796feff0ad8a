/*
 * Fills the screen from the item's table row and its own rolled points, then plays the reward
 * sound. It is shown by the itemAcquired signal or by a direct call. Hiding it also withdraws the
 * offer to buy again and lets the mail list lay itself out anew.
 */
#include "growth/acquisition/GetItemUI.h"

#include "core/data/Table.h"
#include "core/inventory/InventoryEvents.h"
#include "core/sound/SoundManager.h"
#include "core/util/CardLook.h"
#include "engine/text/Format.h"
#include "screens/items/ItemRules.h"
#include "screens/navigation/Navigation.h"
#include "shop/mail/PresentUI.h"

namespace ff {
namespace {}  // namespace

REGISTER_COMPONENT(GetItemUI);

void GetItemUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kGetItem, *this);
    Service<InventoryEvents>().itemAcquired.Connect(*this, &GetItemUI::Show);
}

void GetItemUI::Show(const ItemInfoPtr& info) {
    Screen::Show();
    const RowPtr<ItemData> row = Table<ItemData>::GetProperty(info->tableID);
    if (!row) {
        return;
    }
    _label_ItemName->SetText(row->Name);
    _stars->Show(row->Grade);
    _gradeBG->SetSpriteName(CardString::GetCardBG(row->Grade));
    _sprite_Icon->SetSpriteName(row->Icon);
    ShowOptions(*info, *row);
    SoundManager::Instance->PlaySound("Reward");
}

// An item type with a main option fills both lines. An accessory has only a sub option, which
// moves up into the main line, and any other type leaves both empty.
void GetItemUI::ShowOptions(const ItemInfo& item, const ItemData& row) {
    ItemOptionTexts main;
    ItemOptionTexts sub;
    if (HasMainOption(row.Type)) {
        main = MainOptionTexts(item.point, row);
        sub = SubOptionTexts(item.subPoint, row);
    } else if (row.Type == ItemType::eIT_Accessory) {
        main = SubOptionTexts(item.subPoint, row);
    }
    // An empty name means that there is no such option, so its line is hidden.
    _mainOption->SetActive(!main.name.empty());
    _staticLabel_MainOption->SetText(main.name);
    _label_MainOption->SetText(main.value);
    _subOption->SetActive(!sub.name.empty());
    _staticLabel_SubOption->SetText(sub.name);
    _label_SubOption->SetText(sub.value);
    MakeOptionObj->SetActive(HasMainOption(row.Type));
    Label_MainOptionRange->SetText(main.range);
    Label_SubOptionRange->SetText(sub.range);
    // Comes last, since the lines switched on or off above change what the table has to lay out.
    Table_OptionLabel->Reposition();
}

void GetItemUI::Hide() {
    HideOneMoreButton();
    Screen::Hide();
    PresentUI::RepositionIfShown();
}

void GetItemUI::OnOnreMoreButtonClick() {
    // Hiding takes away the button but not the entry behind it, so Buy still knows what to order.
    Hide();
    _oneMore->Buy();
}

}  // namespace ff
