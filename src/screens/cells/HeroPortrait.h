// The face that every hero cell shares: the portrait on its grade's colour, the stars and the class mark, and in
// cells that have room for them the title and name. Layouts: HeroPortrait (square) and HeroCard (tall, with the name).
#pragma once

#include "core/tables/HeroRows.h"
#include "engine/ui/Label.h"
#include "screens/cells/GradeStars.h"

namespace ff {

class HeroPortrait : public Component {
public:
    // Without a row the whole face is hidden, with whatever the layout has put on it.
    void Show(const RowPtr<Hero>& hero);

    FIELD(GradeStars, _stars);

private:
    FIELD(Sprite, _cardBG);
    FIELD(Sprite, _icon);
    FIELD(Sprite, _sprite_HeroType);
    OPTIONAL_FIELD(Label, _label_NameTitle);
    OPTIONAL_FIELD(Label, _label_Name);
};

}  // namespace ff
