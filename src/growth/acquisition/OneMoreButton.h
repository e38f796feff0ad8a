// The buttons under a new hero or item (layout AcquisitionButtons): OK and, after a purchase, the offer to repeat it.
#pragma once

#include "core/tables/ShopRows.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Sprite.h"

namespace ff {

class OneMoreButton : public Component {
public:
    // Offers the entry again when it is paid for in nothing, rubies, topazes or mileage, and hides the button
    // otherwise.
    void Offer(RowPtr<ShopItemData> entry);
    void Hide() { SetShown(false); }
    // Buys what was last offered. The shop handles the reply.
    void Buy() const;

private:
    void SetShown(bool shown);

    FIELD(LayoutTable, _buttonTable);
    FIELD(Object, Obj_OneMoreButton);
    FIELD(Sprite, Sprite_OneMorePrice);
    FIELD(Label, Label_OneMorePrice);
    RowPtr<ShopItemData> _oneMoreItemData;
};

// For every request, other than a purchase, that ends on an acquisition screen.
void HideOneMoreButtons();

}  // namespace ff
