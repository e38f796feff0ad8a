/*
 * Shows one hero in the encyclopedia's list and opens that hero's page on a tap.
 */
#include "lobby/bible/HeroBibleSlotUI.h"

#include "core/util/CardLook.h"
#include "engine/text/Format.h"
#include "lobby/bible/HeroBibleHeroInfoUI.h"

namespace ff {

REGISTER_COMPONENT(HeroBibleSlotUI);

void HeroBibleSlotUI::SetSlot(RowPtr<Hero> info, DragCamera* draggableCamera) {
    _info = std::move(info);
    _dragCamera->SetCamera(draggableCamera);
    _portrait->Show(_info);
    // The grade's colour goes in front of the name in the same text. Without a row the name is
    // blank.
    _label_Name->SetText(_info ? CardColor::GetCardColor(_info->Grade) + _info->Name.String() : "");
    if (_info) {
        Owner().SetName(Format("HeroBibleSlot_{0}", _info->ID));
    }
}

void HeroBibleSlotUI::OnCardClick() {
    // An empty slot does nothing here, because Open returns on null.
    HeroBibleHeroInfoUI::Open(_info);
}

}  // namespace ff
