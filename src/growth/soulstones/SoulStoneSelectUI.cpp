/*
 * Opens the choosing page together with its list screen and writes the count taken from the
 * present, so SetInfo has to run before Show.
 */
#include "growth/soulstones/SoulStoneSelectUI.h"

#include "core/text/Texts.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(SoulStoneSelectListUI);
REGISTER_COMPONENT(SoulStoneSelectUI);

void SoulStoneSelectListUI::Show() {
    Screen::Show();
    _cards->HideCards();
}

void SoulStoneSelectUI::OnCreated() {
    JoinPage(LobbyPage::kSelectSoulStone, *this);
}

void SoulStoneSelectUI::Show() {
    Screen::Show();
    SoulStoneSelectListUI::Instance->Show();
    _label_GetSoulStoneCount->SetText(GameText("Label_GetSoulStoneCount", _info.count));
}

}  // namespace ff
