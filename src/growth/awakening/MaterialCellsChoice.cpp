/*
 * Keeps the materials of a growth page in a row of cells, matched to the cards of a list. Open
 * empties the cells and fills the list; each toggle then puts a hero into a cell or takes it out,
 * and closes the gap. The list asks the cells whether a hero is chosen, so the cells alone hold
 * the choice. The pages read it back through FilledSlots and HoldsRaisedHero.
 */
#include "growth/awakening/MaterialCellsChoice.h"

#include <algorithm>

#include "growth/CloseUpCells.h"
#include "lobby/heroes/HeroInfoUI.h"

namespace ff {

REGISTER_COMPONENT(MaterialCellsChoice);

void MaterialCellsChoice::Open(MaterialPage page) {
    for (const Handle<HeroAwakeSrcSlotUI>& cell : _slots) {
        cell->SetEmptyHero();
    }
    const CardInfoPtr target = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    _destHeroSlot->SetHeroInfo(target);
    _destHeroSlot->ButtonToggleDisable();
    _infoList = target ? ListMaterials(page, *target) : std::vector<CardInfoPtr>{};
    SortMaterials(_infoList, MaterialOrder::kGradeDown, WithinGrade::kKeepOrder);
    // The list may have become shorter since the start was kept, so the start is fitted to the new
    // size before use.
    _saveStartSlot = RestoredStart(_saveStartSlot, static_cast<int>(_infoList.size()), kMaterialListRestore);
    const auto chosen = [this](const CardInfoPtr& hero) { return GetHeroSrcSlot(hero) != nullptr; };
    ShowMaterials(*_list, _infoList, {.chosen = chosen}, _saveStartSlot);
}

void MaterialCellsChoice::OnToggle(HeroListSlotUI& slot) {
    if (!slot.Info) {
        return;
    }
    HeroAwakeSrcSlotUI* holding = GetHeroSrcSlot(slot.Info);
    if (slot._toggleButton->Value()) {
        // A hero that already has a cell skips the search, so a repeated switch-on neither takes a
        // second cell nor turns the card off.
        if (HeroAwakeSrcSlotUI* empty = holding ? nullptr : GetEmptySrcHeroSlot()) {
            empty->SetHeroInfo(slot.Info);
        } else if (!holding) {
            // Inside the card's own handler, so this change reaches nobody.
            slot._toggleButton->SetValue(false);
        }
    } else if (holding) {
        holding->SetEmptyHero();
    }
    // With A, B, C, D in the cells, taking out B leaves A, C, D and an empty last cell, which the
    // next hero takes.
    ResetSrcHeroSlot();
}

HeroAwakeSrcSlotUI* MaterialCellsChoice::GetHeroSrcSlot(const CardInfoPtr& info) const {
    // The match is by record pointer, not by hero row, so several heroes of one kind each find
    // their own cell.
    const auto cell = std::ranges::find_if(
        _slots, [&info](const Handle<HeroAwakeSrcSlotUI>& cell) { return !cell->IsEmpty() && cell->Info() == info; });
    return cell == _slots.end() ? nullptr : cell->Get();
}

HeroAwakeSrcSlotUI* MaterialCellsChoice::GetEmptySrcHeroSlot() const {
    const auto cell =
        std::ranges::find_if(_slots, [](const Handle<HeroAwakeSrcSlotUI>& cell) { return cell->IsEmpty(); });
    return cell == _slots.end() ? nullptr : cell->Get();
}

bool MaterialCellsChoice::IsSrcHeroAllEmpty() const {
    return std::ranges::all_of(_slots, [](const Handle<HeroAwakeSrcSlotUI>& cell) { return cell->IsEmpty(); });
}

void MaterialCellsChoice::ResetSrcHeroSlot() {
    CloseUpCells(
        _slots, [](const HeroAwakeSrcSlotUI& cell) { return cell.IsEmpty(); },
        [](HeroAwakeSrcSlotUI& into, HeroAwakeSrcSlotUI& from) {
            // The record has to be handed over before its old cell is emptied, since emptying
            // clears it there.
            into.SetHeroInfo(from.Info());
            from.SetEmptyHero();
        });
}

std::vector<int16_t> MaterialCellsChoice::FilledSlots() const {
    std::vector<int16_t> slots;
    for (const Handle<HeroAwakeSrcSlotUI>& cell : _slots) {
        if (!cell->IsEmpty()) {
            slots.push_back(cell->Info()->_slot);
        }
    }
    return slots;
}

bool MaterialCellsChoice::HoldsRaisedHero() const {
    // One such hero is enough; HeroBeyond2UI then asks a different question before it sends.
    return std::ranges::any_of(_slots, [](const Handle<HeroAwakeSrcSlotUI>& cell) {
        return !cell->IsEmpty() && (cell->Info()->_beyond > 0 || cell->Info()->_enchant > 0);
    });
}

}  // namespace ff
