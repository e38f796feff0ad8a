/*
 * Titles a tab from its table row and, once the toggle is on, hands that row's ID to HeroBibleUI.
 */
#include "lobby/bible/HeroBibleTab.h"

#include "lobby/bible/HeroBibleUI.h"

namespace ff {

REGISTER_COMPONENT(HeroBibleTab);

void HeroBibleTab::SetBibleData(RowPtr<BibleData> data) {
    _data = std::move(data);
    Owner().SetActive(_data != nullptr);
    if (!_data) {
        return;
    }
    _label_TabTitle->SetText(_data->Name);
    if (_label_TabTitleSelect) {
        _label_TabTitleSelect->SetText(_data->Name);
    }
}

void HeroBibleTab::OnToggleClick() {
    // A tab that was just switched off must not choose the list.
    if (_data && _toggle->Value() && HeroBibleUI::Instance) {
        HeroBibleUI::Instance->OnSelectTab(_data->ID);
    }
}

}  // namespace ff
