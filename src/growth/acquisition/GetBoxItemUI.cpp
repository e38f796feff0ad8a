/*
 * Shows the box's reward in its slot with a sound, and closes by its button; OnCreated joins the
 * back key handling under this window's own entry.
 */
#include "growth/acquisition/GetBoxItemUI.h"

#include "core/sound/SoundManager.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(GetBoxItemUI);

void GetBoxItemUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kGetBoxItem, *this);
}

void GetBoxItemUI::Show(const HalloweenBoxData& data) {
    Screen::Show();
    _slot->SetInfo(data);
    SoundManager::Instance->PlaySound("Reward");
}

void GetBoxItemUI::OnCloseButtonClick() {
    Hide();
}

}  // namespace ff
