/*
 * Fills two sides of the same layout, one for the new item and one for the old, from a table ID
 * and two option values each. Since no item record is needed, the old state can be shown after the
 * item itself has changed. The pop-up adds only the title and its place in the back key order.
 */
#include "growth/items/ItemBeforeAfterUI.h"

#include "core/data/Table.h"
#include "core/text/Texts.h"
#include "core/util/CardLook.h"
#include "screens/items/ItemRules.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(ItemBeforeAfterSide);
REGISTER_COMPONENT(ItemBeforeAfterUI);

void ItemBeforeAfterSide::Show(int tableID, int mainOption, int subOption) {
    const RowPtr<ItemData> row = Table<ItemData>::GetProperty(tableID);
    // The side is used again for each item, so both branches set the name, stars, sprites and
    // option visibility anew.
    if (!row) {
        // Nothing of the last pop-up's item stays on this side.
        Label_Name->SetText("");
        Table_Grade->Show(0);
        Sprite_GradeBG->SetSpriteName("");
        Sprite_Icon->SetSpriteName("");
        Obj_MainOption->SetActive(false);
        Obj_SubOption->SetActive(false);
        Table_OptionLabel->Reposition();
        return;
    }
    Label_Name->SetText(row->Name);
    Table_Grade->Show(row->Grade);
    Sprite_GradeBG->SetSpriteName(CardString::GetCardBG(row->Grade));
    Sprite_Icon->SetSpriteName(row->Icon);
    const ItemOptionTexts main = MainOptionTexts(mainOption, *row);
    const ItemOptionTexts sub = SubOptionTexts(subOption, *row);
    // An empty name is the sign that the item has no such option, and it hides that option's
    // object.
    Obj_MainOption->SetActive(!main.name.empty());
    Label_MainOptionText->SetText(main.name);
    Label_MainOption->SetText(main.value);
    Label_MainOptionRange->SetText(main.range);
    // An item without a sub option shows no range, not the last item's.
    Obj_SubOption->SetActive(!sub.name.empty());
    Label_SubOptionText->SetText(sub.name);
    Label_SubOption->SetText(sub.value);
    Label_SubOptionRange->SetText(sub.range);
    // Comes after the options have been switched on or off, so that the table lays out what is now
    // active.
    Table_OptionLabel->Reposition();
}

void ItemBeforeAfterUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kItemBeforeAfter, *this);
}

// The new item comes before the old one. All six values are plain ints, so the compiler does not
// notice when the two groups are swapped.
void ItemBeforeAfterUI::Show(ItemBeforeAfterType uiType, int newItemTableID, int newItemMainOption,
                             int newItemSubOption, int oldItemTableID, int oldItemMainOption, int oldItemSubOption) {
    Screen::Show();
    // Any type other than kCraft gets the magic title.
    Label_Title->SetText(
        GameText(uiType == kCraft ? "ItemBeforeAfterUI_CraftResult" : "ItemBeforeAfterUI_MagicResult"));
    _newItem->Show(newItemTableID, newItemMainOption, newItemSubOption);
    _oldItem->Show(oldItemTableID, oldItemMainOption, oldItemSubOption);
}

void ItemBeforeAfterUI::Hide() {
    Screen::Hide();
}

}  // namespace ff
