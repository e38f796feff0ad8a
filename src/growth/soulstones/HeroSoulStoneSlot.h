// The card of a hero that soul stones can summon, with its price (layout HeroSoulStoneSlot, 172 x 236).
#pragma once

#include "engine/ui/DragCamera.h"
#include "screens/cells/HeroPortrait.h"

namespace ff {

class HeroSoulStoneSlot : public Component {
public:
    // Without a row, or the row's hero, the card is empty.
    void SetHeroInfo(RowPtr<SoulStoneData> info, DragCamera* draggableCamera);

    CALLBACK(OnSlotClick);
    CALLBACK(Ok_GetSoulStone);

private:
    FIELD(HeroPortrait, _portrait);
    FIELD(Label, _label_SoulStoneCount);
    FIELD(DragForwarder, _dragCamera);
    RowPtr<SoulStoneData> _info;
    RowPtr<Hero> BaseInfo;
};

}  // namespace ff
