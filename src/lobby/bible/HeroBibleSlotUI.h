// A hero's card in the encyclopedia's list (layout HeroBibleSlot): portrait, stars, class mark and name. A tap opens
// the hero's page.
#pragma once

#include "engine/ui/DragCamera.h"
#include "screens/cells/HeroPortrait.h"

namespace ff {

class HeroBibleSlotUI : public Component {
public:
    void SetSlot(RowPtr<Hero> info, DragCamera* draggableCamera);
    const RowPtr<Hero>& Info() const { return _info; }

    CALLBACK(OnCardClick);

private:
    FIELD(HeroPortrait, _portrait);
    FIELD(Label, _label_Name);
    FIELD(DragForwarder, _dragCamera);
    RowPtr<Hero> _info;
};

}  // namespace ff
