// A shortcut to one shop item: it shows the item's name, icon and, where there is room, price, and opens its package
// pop-up.
#pragma once

#include "core/tables/ShopRows.h"
#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class LobbyBuyItemButton final : public Component {
public:
    void SetData(int shopItemID);
    CALLBACK(OnBuyButtonClick);

    RowPtr<ShopItemData> _data;
    RowPtr<ShopPackageData> _packageData;

private:
    OPTIONAL_FIELD(Label, Label_Name);
    OPTIONAL_FIELD(Label, Label_Price);
    FIELD(Sprite, Sprite_Icon);
};

}  // namespace ff
