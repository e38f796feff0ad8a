/*
 * Fills the summary's fixed cells from the totals that PresentUI gathers, then opens the screen
 * with a sound.
 */
#include "shop/mail/PresentAllRecvUI.h"

#include "core/sound/SoundManager.h"
#include "engine/text/Format.h"

namespace ff {

REGISTER_COMPONENT(PresentAllRecvUI);

void PresentAllRecvUI::Show(const std::vector<RewardTotal>& totals) {
    for (size_t i = 0; i < _recvItems.size(); ++i) {
        // With five cells and three totals, cells 0 to 2 are filled and 3 and 4 are switched off.
        _recvItems[i]->Owner().SetActive(i < totals.size());
        if (i < totals.size()) {
            const auto& [reward, amount] = totals[i];
            _recvItems[i]->Show(*reward, Format("{0} {1}", reward->Name, Thousands(amount)));
        }
    }
    _itemTable->Reposition();
    Screen::Show();
    SoundManager::Instance->PlaySound("Reward");
}

void PresentAllRecvUI::Hide() {
    Screen::Hide();
}

}  // namespace ff
