/*
 * Plays the result of a transcendence from either page on its GrowthStage. Show takes the models'
 * ids from the page that opened it, so that page's choice must still be in place. Hide brings the
 * top bar back, while going back a page is left to the close button.
 */
#include "growth/beyond/HeroBeyondResultUI.h"

#include "growth/beyond/BeyondTexts.h"
#include "growth/beyond/HeroBeyond2UI.h"
#include "growth/beyond/HeroBeyondUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroBeyondResultUI);

void HeroBeyondResultUI::Show(CardInfoPtr info, bool isBeyond2) {
    IsBeyond2 = isBeyond2;
    Screen::Show();
    // The pages still hold the material that the server has used up, which lets it appear here once more.
    int target = 0;
    int material = 0;
    if (isBeyond2) {
        const MaterialCellsChoice& cells = HeroBeyond2UI::Instance->Cells();
        target = HeroIdOf(cells.Target());
        // Of a whole row of materials, only the first cell's hero is shown.
        material = HeroIdOf(cells.Cells().front()->Info());
    } else {
        const OneMaterialChoice& choice = HeroBeyondUI::Instance->Choice();
        target = HeroIdOf(choice.Target());
        material = HeroIdOf(choice.Material());
    }
    const int beyond = info ? info->_beyond : 0;
    // The count is captured by value because the label is set only when the stage reveals the
    // outcome, after Show has returned.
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
