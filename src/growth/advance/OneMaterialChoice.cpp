/*
 * Fills the part of a growth page that takes one material. Open puts the details page's hero on
 * the target card, clears the material card and lists the candidates. Later taps go through
 * OnToggle to ChooseOneMaterial, and the list asks that same material card which hero is chosen.
 */
#include "growth/advance/OneMaterialChoice.h"

#include "lobby/heroes/HeroInfoUI.h"
#include "screens/cells/HeroListSlotUI.h"

namespace ff {

REGISTER_COMPONENT(OneMaterialChoice);

void OneMaterialChoice::Open(MaterialPage page) {
    const CardInfoPtr target = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    _destHeroSlot->SetHeroInfo(target);
    _destHeroSlot->ButtonToggleDisable();
    _srcHeroSlot->SetHeroInfo(nullptr);
    _srcHeroSlot->ButtonToggleDisable();
    _infoList = target ? ListMaterials(page, *target) : std::vector<CardInfoPtr>{};
    SortMaterials(_infoList, MaterialOrder::kGradeUp, WithinGrade::kKeepOrder);
    // Compares record pointers, so two heroes of the same kind stay apart.
    const auto chosen = [this](const CardInfoPtr& hero) { return hero == _srcHeroSlot->Info; };
    ShowMaterials(*_list, _infoList, {.chosen = chosen, .group = kOneMaterialGroup});
}

void OneMaterialChoice::OnToggle(const HeroListSlotUI& slot) {
    ChooseOneMaterial(*_srcHeroSlot, slot);
}

void OneMaterialChoice::Close() {
    LeaveToggleGroup(*_list);
}

const CardInfoPtr& OneMaterialChoice::Target() const {
    return _destHeroSlot->Info;
}

const CardInfoPtr& OneMaterialChoice::Material() const {
    return _srcHeroSlot->Info;
}

}  // namespace ff
