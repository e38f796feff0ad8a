/*
 * Draws a hero's table row on the shared face. The grade decides the background, the number of
 * stars and the text colours, and the awake flag decides which star sprite is used.
 */
#include "screens/cells/HeroPortrait.h"

#include "core/util/CardLook.h"

namespace ff {

REGISTER_COMPONENT(HeroPortrait);

void HeroPortrait::Show(const RowPtr<Hero>& hero) {
    Owner().SetActive(hero != nullptr);
    if (!hero) {
        return;
    }
    _cardBG->SetSpriteName(CardString::GetCardBG(hero->Grade));
    _icon->SetSpriteName(hero->Icon);
    _sprite_HeroType->SetSpriteName(CardString::GetTypeIcon(hero->Type));
    _stars->Show(hero->Grade, hero->IsAwakeHero);
    // The title and name go together: a layout with just one of the labels gets neither text. The
    // colour is a prefix within the text itself.
    if (_label_NameTitle && _label_Name) {
        _label_NameTitle->SetText(CardColor::GetNameTitleColor(hero->Grade) + hero->Title.String());
        _label_Name->SetText(CardColor::GetCardColor(hero->Grade) + hero->Name.String());
    }
}

}  // namespace ff
