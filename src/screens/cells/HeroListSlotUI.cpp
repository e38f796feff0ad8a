/*
 * Binds an owned hero's record and table row to a card, and passes its presses on as
 * HeroSlotSignals. SetHeroInfo fills the card, while SetButton, SetToggle and ButtonToggleDisable
 * choose what a press can do by enabling one of the two controls or neither. Filling does not
 * touch that choice.
 */
#include "screens/cells/HeroListSlotUI.h"

#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "engine/text/Format.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// The marks are optional in the layout, so a missing one is skipped.
void ShowMark(Object* mark, bool shown) {
    if (mark) {
        mark->SetActive(shown);
    }
}

}  // namespace

REGISTER_COMPONENT(HeroListSlotUI);

std::string HeroListSlotUI::NameFor(const CardInfo& hero) {
    return Format("HeroListSlot_{0}", hero._baseUID);
}

void HeroListSlotUI::SetHeroInfo(CardInfoPtr info, DragCamera* draggableCamera) {
    Info = std::move(info);
    BaseInfo = Info ? Table<Hero>::GetProperty(Info->_baseUID) : nullptr;
    // An empty card still scrolls the list it stands in.
    if (_dragCamera) {
        _dragCamera->SetCamera(draggableCamera);
    }
    // This must come before the return: a null row is what hides the face.
    _portrait->Show(BaseInfo);
    if (!BaseInfo) {
        return;
    }

    Owner().SetName(NameFor(*Info));
    _label_Level->SetText(Format("Lv{0}", Info->_level));
    _label_Enchant->SetText(Format("+{0}", Info->_enchant));
    ShowMark(Obj_InTeam, CardInven::Instance->IsPartyDeckCard(Info->_slot));
    ShowMark(Obj_InArena, CardInven::Instance->IsArenaDeckCard(Info->_slot));
    ShowMark(Obj_Lcok, Info->_isLock);
}

void HeroListSlotUI::SetButton() {
    _button->SetEnabled(true);
    _toggleButton->SetEnabled(false);
    _checkObj->SetActive(false);
}

void HeroListSlotUI::SetToggle() {
    _button->SetEnabled(false);
    _toggleButton->SetEnabled(true);
    // A card that turns into a toggle starts unchosen, whatever it showed before.
    _toggleButton->SetValue(false);
}

void HeroListSlotUI::ButtonToggleDisable() {
    // SetToggle has already disabled the button and cleared the value, so with the toggle disabled
    // too the card is only a picture.
    SetToggle();
    _toggleButton->SetEnabled(false);
    _checkObj->SetActive(false);
}

// Call this after SetHeroInfo, which sets both marks again from the player's own decks.
void HeroListSlotUI::SetOtherUserHero() {
    ShowMark(Obj_InTeam, false);
    ShowMark(Obj_InArena, false);
}

void HeroListSlotUI::OnSlotClick() {
    // The row is tested, not the record, so a hero that the table lacks opens nothing.
    if (BaseInfo) {
        Service<HeroSlotSignals>().listSlotPressed.Emit(Info);
    }
}

void HeroListSlotUI::OnChangeToggle() {
    // With no current page there is nobody to address, and the change is dropped.
    if (const std::optional<LobbyPage> page = CurrentPage()) {
        Service<HeroSlotSignals>().toggled.Emit(*page, *this);
    }
}

}  // namespace ff
