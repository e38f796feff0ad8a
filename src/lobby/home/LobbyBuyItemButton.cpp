/*
 * Fills the button from the shop item's row and, on a click, emits that row to the lobby; until
 * SetData has found a row, clicks do nothing.
 */
#include "lobby/home/LobbyBuyItemButton.h"

#include "core/data/Table.h"
#include "lobby/LobbySignals.h"
#include "shop/store/ShopRules.h"

namespace ff {

REGISTER_COMPONENT(LobbyBuyItemButton);

void LobbyBuyItemButton::SetData(int shopItemID) {
    _data = Table<ShopItemData>::GetProperty(shopItemID);
    if (!_data) {
        return;
    }
    // For a package, Count is the ID of its ShopPackageData row, not an amount.
    if (_data->ItemType == ShopItemType::kShop_Package) {
        _packageData = Table<ShopPackageData>::GetProperty(_data->Count);
    }
    if (Label_Name) {
        Label_Name->SetText(_data->Name);
    }
    if (Label_Price) {
        Label_Price->SetText(ShopPriceText(*_data));
    }
    Sprite_Icon->SetSpriteName(_data->Icon);
}

void LobbyBuyItemButton::OnBuyButtonClick() {
    if (_data) {
        Service<LobbySignals>().openPackagePopup.Emit(_data);
    }
}

}  // namespace ff
