/*
 * Shows the stages held by DMManager in a fixed set of rows, which are made on the first update
 * and from then on only filled or hidden.
 */
#include "modes/owned/MyDMPanel.h"

#include "engine/scene/Templates.h"
#include "modes/owned/DMManager.h"

namespace ff {

REGISTER_COMPONENT(MyDMPanel);

void MyDMPanel::OnCreated() {
    Hide();
}

void MyDMPanel::Show() {
    Owner().SetActive(true);
    UpdateMyDmList();
}

void MyDMPanel::Hide() {
    Owner().SetActive(false);
}

void MyDMPanel::OnCloseButtonClick() {
    Hide();
}

void MyDMPanel::MakeSlots() {
    _bMakeSlot = true;
    for (int i = 0; i < kMaxDMSlot; ++i) {
        MyDMSlotUI* slot = InstantiateAs<MyDMSlotUI>(Res_MyDMSlot, _myDMListPanel.Get());
        if (!slot) {
            break;
        }
        slot->Owner().SetActive(false);
        // Rows run downwards: row 0 lies at 110, row 1 at 7 and row 2 at -96.
        slot->Owner().SetLocalPosition(Vec3(0.0f, kFirstRowY - kRowStep * static_cast<float>(i), 0.0f));
        _slots.emplace_back(slot);
    }
}

void MyDMPanel::UpdateMyDmList() {
    if (!_bMakeSlot) {
        MakeSlots();
    }
    const std::vector<DMInfoData>& stages = DMManager::Instance()._myDMList;
    _dmEmptyLabel->Owner().SetActive(stages.empty());
    // Goes over the rows, not the stages, so rows left from a longer list are hidden and stages
    // beyond the last row are not shown.
    for (size_t i = 0; i < _slots.size(); ++i) {
        const bool shown = i < stages.size();
        _slots[i]->Owner().SetActive(shown);
        if (shown) {
            _slots[i]->SetInfo(stages[i]);
        }
    }
}

}  // namespace ff
