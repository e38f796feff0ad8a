// One cell of a hero's evolution chain on its encyclopedia page: the member's portrait, a mark on the hero shown, and
// an arrow to the next member. A tap shows that member on the same page.
#pragma once

#include "screens/cells/HeroPortrait.h"

namespace ff {

class HeroBibleEvolutionSlotUI : public Component {
public:
    void Show(RowPtr<Hero> info, bool select, bool endEvolution);
    void Hide();

    CALLBACK(OnSlotClick);

private:
    FIELD(HeroPortrait, _portrait);
    FIELD(Object, Sprite_Select);
    FIELD(Object, Sprite_Next);
    RowPtr<Hero> _info;
};

}  // namespace ff
