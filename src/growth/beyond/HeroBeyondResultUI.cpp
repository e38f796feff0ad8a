#include "growth/beyond/HeroBeyondResultUI.h"

#include "growth/beyond/BeyondTexts.h"
#include "growth/beyond/HeroBeyondUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroBeyondResultUI);

void HeroBeyondResultUI::Show(CardInfoPtr info, bool isBeyond2) {
    IsBeyond2 = isBeyond2;
    Screen::Show();
    // The pages still hold the material that the server has used up, which lets it appear here once more.
    const OneMaterialChoice& choice = HeroBeyondUI::Instance->Choice();
    const int target = HeroIdOf(choice.Target());
    const int material = HeroIdOf(choice.Material());
    const int beyond = info ? info->_beyond : 0;
    _stage->Play(target, material, HeroIdOf(info),
                 [this, beyond] { _label_MaxLevel->SetText(std::to_string(LevelLimitAt(beyond))); });
}

void HeroBeyondResultUI::Hide() {
    Screen::Hide();
    ShowTopBar();
}

void HeroBeyondResultUI::OnCloseButtonClick() {
    Hide();
    GoBack();
}

}  // namespace ff
