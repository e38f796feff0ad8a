/*
 * Fills one scrolling list from either of two box tables, chosen by the show type. Show writes the
 * texts, adds a slot for each row and then lays the list out; Hide empties it again, so each pair
 * of calls starts and ends without slots.
 */
#include "shop/rewards/MileageBoxListUI.h"

#include "core/data/Table.h"
#include "core/text/Texts.h"
#include "engine/scene/Templates.h"
#include "screens/navigation/Navigation.h"
#include "screens/rewards/MileageBoxItemSlot.h"

namespace ff {

REGISTER_COMPONENT(MileageBoxListUI);

void MileageBoxListUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kMileageBoxList, *this);
}

void MileageBoxListUI::Show(ShowType showType) {
    Screen::Show();
    if (showType == ShowType::kMileageBox) {
        List<MileageBoxData>("Label_TitleMileageBoxList", "Label_SaveMileageInfo");
    } else {
        List<HalloweenBoxData>("Label_TitleHalloweenBoxList", "HalloweenBoxInfoTip");
    }
    // The layout has to wait until List has added the slots.
    Table_ListSlots->Reposition();
    Obj_Camera->ScrollTo(0.0f);
}

template <class Row>
void MileageBoxListUI::List(std::string_view titleKey, std::string_view tipKey) {
    Label_Title->SetText(GameText(titleKey));
    Label_Tip->SetText(GameText(tipKey));
    for (const RowPtr<Row>& row : Table<Row>::TableList()) {
        if (auto* slot = InstantiateAs<MileageBoxItemSlot>(Res_MileageBoxItemSlot, &Table_ListSlots->Owner())) {
            slot->SetInfo(*row);
        }
    }
}

void MileageBoxListUI::Hide() {
    // List only adds slots, so without this the next showing would put its rows after the old
    // ones.
    Table_ListSlots->Owner().DestroyChildren();
    Screen::Hide();
}

void MileageBoxListUI::OnCloseButtonClick() {
    Hide();
}

}  // namespace ff
