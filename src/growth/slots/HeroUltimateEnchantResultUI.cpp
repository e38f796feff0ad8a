/*
 * Plays the growth stage with the target and material read from HeroUltimateEnchantUI, which must
 * exist when Show runs; hiding brings the top bar back, and the close button hides before it
 * navigates.
 */
#include "growth/slots/HeroUltimateEnchantResultUI.h"

#include "growth/slots/HeroUltimateEnchantUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {
REGISTER_COMPONENT(HeroUltimateEnchantResultUI);

void HeroUltimateEnchantResultUI::Show() {
    Screen::Show();
    const OneMaterialChoice& choice = HeroUltimateEnchantUI::Instance->Choice();
    const int target = HeroIdOf(choice.Target());
    _stage->Play(target, HeroIdOf(choice.Material()), target, nullptr);
}

void HeroUltimateEnchantResultUI::Hide() {
    Screen::Hide();
    ShowTopBar();
}

void HeroUltimateEnchantResultUI::OnCloseButtonClick() {
    Hide();
    GoBack();
}

}  // namespace ff
