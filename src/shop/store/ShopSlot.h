// One cell of the shop's grid: a row of the shop table with its icon, price and purchases so far.
#pragma once

#include "core/tables/ShopRows.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"

namespace ff {

class ShopSlot : public Component {
public:
    void SetInfo(RowPtr<ShopItemData> info);
    const RowPtr<ShopItemData>& Info() const { return _info; }
    void UpdateBuyCount();

    CALLBACK(OnSlotClick);
    CALLBACK(OnDetailInfoClick);
    CALLBACK(BuyItem);

private:
    void ShowRubyBonus();
    void ShowIcon();
    void AskToBuy();

    RowPtr<ShopItemData> _info;

    FIELD(Label, Label_Name);
    FIELD(Label, Label_Price);
    FIELD(Sprite, Sprite_PayType);
    FIELD(Sprite, Sprite_IconBG);
    FIELD(Sprite, Sprite_Icon);
    FIELD(LayoutTable, Table_PriceInfo);
    FIELD(Object, Obj_BuyCount);
    FIELD(Label, Label_BuyCount);
    FIELD(Object, Obj_BonusEvent);
    FIELD(Label, Label_BonusCount);
    FIELD(Object, Obj_Mileage);
    FIELD(Label, Label_Mileage);
};

}  // namespace ff
