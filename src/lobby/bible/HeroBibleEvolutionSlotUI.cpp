/*
 * Holds one hero row for the cell, and passes it to the encyclopedia page on a tap.
 */
#include "lobby/bible/HeroBibleEvolutionSlotUI.h"

#include "lobby/bible/HeroBibleHeroInfoUI.h"

namespace ff {

REGISTER_COMPONENT(HeroBibleEvolutionSlotUI);

void HeroBibleEvolutionSlotUI::Show(RowPtr<Hero> info, bool select, bool endEvolution) {
    Owner().SetActive(true);
    _info = std::move(info);
    _portrait->Show(_info);
    Sprite_Select->SetActive(select);
    Sprite_Next->SetActive(!endEvolution);
}

void HeroBibleEvolutionSlotUI::Hide() {
    // Drops the row, so a hidden cell has no hero to open: Open ignores null.
    _info = nullptr;
    Owner().SetActive(false);
}

void HeroBibleEvolutionSlotUI::OnSlotClick() {
    HeroBibleHeroInfoUI::Open(_info);
}

}  // namespace ff
