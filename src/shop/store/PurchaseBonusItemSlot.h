// One reward of a purchase-bonus step: its icon, name and amount. A hero or an item reward names the row it gives.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class PurchaseBonusItemSlot : public Component {
public:
    // `tableID` is a reward row. For a hero or an item `presentCount` is the id of the row that it gives.
    void SetInfo(int tableID, int presentCount);

private:
    FIELD(Sprite, Sprite_Icon);
    FIELD(Label, Label_Name);
    FIELD(Label, Label_Count);
};

}  // namespace ff
