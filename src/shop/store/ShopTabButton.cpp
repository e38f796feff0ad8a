#include "shop/store/ShopTabButton.h"

#include "shop/store/ShopUI.h"

namespace ff {

REGISTER_COMPONENT(ShopTabButton);

void ShopTabButton::SetShopTabInfo(RowPtr<ShopGroupData> data) {
    _data = std::move(data);
    for (Label* label : {_label_TabNormalText.Get(), _label_TabSelectText.Get()}) {
        if (label) {
            label->SetText(_data->Name);
        }
    }
}

void ShopTabButton::OnToggleClick() {
    // A tab without a group of its own lists nothing.
    if (_toggle->Value() && _data && ShopUI::Instance) {
        ShopUI::Instance->OnToggleClick(_data->ID);
    }
}

}  // namespace ff
