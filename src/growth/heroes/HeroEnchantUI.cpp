/*
 * Gathers material heroes for one target and starts the enhance. A touched card puts its hero into
 * the first empty cell or takes it out; the cells are the record of what is chosen, and after each
 * change they are closed up and the gold is worked out again. Cells report their points through
 * PlusAddEnchantPoint and MinusAddEnchantPoint, which keep the sum beside the target's own points.
 * The enhance button checks the first try, hides the page and opens the result screen, which reads
 * the target and the materials back from here.
 */
#include "growth/heroes/HeroEnchantUI.h"

#include <algorithm>

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/tables/EnchantRules.h"
#include "engine/text/Format.h"
#include "growth/heroes/HeroEnchantResultUI.h"
#include "growth/heroes/HeroGrowthRules.h"
#include "lobby/UserInfoUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroEnchantUI);

void HeroEnchantUI::OnCreated() {
    JoinPage(LobbyPage::kHeroEnchant, *this);
    ReceiveHeroToggles(LobbyPage::kHeroEnchant, *this);
}

void HeroEnchantUI::Show() {
    Screen::Show();
    // The cells still hold the heroes of the last visit, some of which may have been spent, so
    // they are emptied before the new list is built.
    for (const Handle<HeroEnchantSrcSlotUI>& cell : _slots) {
        cell->SetEmptyHero();
    }
    const CardInfoPtr target = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    _destHeroSlot->SetHeroInfo(target);
    _destHeroSlot->ButtonToggleDisable();
    _infoList = target ? ListMaterials(MaterialPage::kEnchant, *target) : std::vector<CardInfoPtr>{};
    addEnchantPoint = 0;
    UpdateEnchantPointLabel();
    ResetSrcHeroSlot();
    // The list can be shorter than at the last visit, as used materials are gone, so the saved
    // start is matched to the new size before use.
    _saveStartSlot = RestoredStart(_saveStartSlot, static_cast<int>(_infoList.size()), kMaterialListRestore);
    Label_NoMaterial->SetActive(_infoList.empty());
    ApplySort(_saveStartSlot);
}

void HeroEnchantUI::Hide() {
    // Leaving the page forgets the place in the list. The enhance button saves it again after
    // calling this, so the player comes back from an enhance to the same place.
    _saveStartSlot = 0;
    Screen::Hide();
}

void HeroEnchantUI::OnChangeSortToggle() {
    // A new order makes the old place in the list meaningless, so it starts from the top.
    ApplySort(0);
}

void HeroEnchantUI::ApplySort(int start) {
    const MaterialOrder order = _toggleSort->Value() ? MaterialOrder::kGradeUp : MaterialOrder::kGradeDown;
    SortMaterials(_infoList, order, WithinGrade::kByEnchant);
    ResetSrcHeroSlot();
    // Cards take their mark from the cells, so a chosen hero stays marked when the list is sorted
    // again.
    const auto chosen = [this](const CardInfoPtr& hero) { return GetHeroSrcSlot(hero) != nullptr; };
    ShowMaterials(*_list, _infoList, {.chosen = chosen}, start);
}

void HeroEnchantUI::OnToggleHeroListSlot(HeroListSlotUI& slot) {
    if (!slot.Info || !slot.BaseInfo) {
        return;
    }
    HeroEnchantSrcSlotUI* cell = GetHeroSrcSlot(slot.Info);
    // The handler acts only where card and cell disagree: switched on without a cell, or switched
    // off with one. A repeated call for the same state changes nothing but the closing up at the
    // end.
    if (slot._toggleButton->Value() && !cell) {
        HeroEnchantSrcSlotUI* empty = GetEmptySrcHeroSlot();
        if (!empty) {
            // Inside the card's own handler, so this change calls nobody.
            slot._toggleButton->SetValue(false);
            ShowGameText("HeroEnchantUI_MaterialMax10_Message");
        } else {
            const std::string_view question = MaterialQuestion(*slot.Info, *slot.BaseInfo);
            if (!question.empty()) {
                // The card and the hero are both kept, because the card may be gone by the time of
                // the answer while the hero can still be searched for.
                _tempSlot = &slot;
                _tempHero = slot.Info;
                // The use button has no callback, since the hero is in its cell already; only the
                // other button has something to undo, through SetCancel.
                MessageBoxUI::Instance->PushMessageBox(GameText(question), nullptr, "",
                                                       GameText("HeroEnchantUI_Use_Button"), &Owner(), "SetCancel",
                                                       GameText("HeroEnchantUI_Cancle_Button"));
            }
            // In its cell already while the question is open.
            empty->SetEnchantSrcHeroInfo(slot.Info);
        }
    } else if (!slot._toggleButton->Value() && cell) {
        cell->SetEmptyHero();
    }
    ResetSrcHeroSlot();
}

void HeroEnchantUI::SetCancel() {
    // The list may have moved on under the question, and the hero's row may have come back as a card of its own.
    HeroListSlotUI* card = _tempSlot ? _tempSlot.Get() : CardShowing(_tempHero);
    if (card) {
        // The card's handler takes the hero out of its cell.
        card->_toggleButton->SetValue(false);
        // If the change of value has already run this handler, the hero has no cell left and this
        // call only closes up the row.
        OnToggleHeroListSlot(*card);
    } else if (HeroEnchantSrcSlotUI* cell = GetHeroSrcSlot(_tempHero)) {
        // No card shows the hero at the moment, so its cell is emptied directly.
        SetSrcHeroSlotClear(*cell);
    }
    _tempSlot = nullptr;
    _tempHero = nullptr;
}

HeroListSlotUI* HeroEnchantUI::CardShowing(const CardInfoPtr& hero) const {
    for (const Handle<Object>& card : _list->Slots()) {
        HeroListSlotUI* slot = card ? card->Get<HeroListSlotUI>() : nullptr;
        // Without the test of the hero, a null one would match a card that shows nobody.
        if (hero && slot && slot->Info == hero) {
            return slot;
        }
    }
    return nullptr;
}

void HeroEnchantUI::UpdateEnchantPointLabel() {
    const int own = Target() ? Target()->_enchantPoint : 0;
    _label_EnchantPoint->SetText(GameText("HeroEnchantPoint", own, addEnchantPoint));
}

void HeroEnchantUI::PlusAddEnchantPoint(int point) {
    addEnchantPoint += point;
    UpdateEnchantPointLabel();
}

void HeroEnchantUI::MinusAddEnchantPoint(int point) {
    // Kept from going below zero, since Show sets the sum to 0 without asking the cells.
    addEnchantPoint = std::max(0, addEnchantPoint - point);
    UpdateEnchantPointLabel();
}

bool HeroEnchantUI::IsSrcHeroAllEmpty() const {
    return std::ranges::all_of(_slots, [](const Handle<HeroEnchantSrcSlotUI>& cell) { return cell->IsEmpty(); });
}

HeroEnchantSrcSlotUI* HeroEnchantUI::GetEmptySrcHeroSlot() const {
    return ff::GetEmptySrcHeroSlot(_slots);
}

HeroEnchantSrcSlotUI* HeroEnchantUI::GetHeroSrcSlot(const CardInfoPtr& info) const {
    return ff::GetHeroSrcSlot(_slots, info);
}

void HeroEnchantUI::SetSrcHeroSlotClear(HeroEnchantSrcSlotUI& cell) {
    cell.SetEmptyHero();
    ResetSrcHeroSlot();
}

// A moved hero's points leave and enter the sum again, which stays as it was.
void HeroEnchantUI::ResetSrcHeroSlot() {
    // The gold depends on the number of filled cells, so it follows each change to them.
    CompactCells(_slots, &HeroEnchantSrcSlotUI::SetEnchantSrcHeroInfo);
    UpdateMaxNeedGold();
}

int HeroEnchantUI::GetEnchantGold(int baseHeroGrade, int baseHeroEnchant) {
    return EnchantGold(baseHeroGrade, baseHeroEnchant);
}

void HeroEnchantUI::UpdateMaxNeedGold() {
    int64_t total = 0;
    if (Target() && TargetRow()) {
        // The filled cells lead.
        const int tries = GetSetSlotCount(_slots);
        total = EnchantGoldEstimate(TargetRow()->Grade, Target()->_enchant, tries, CardInfoEnum::eMaxEnchant);
    }
    _label_EnchantGold->SetText(GameText("HeroEnchantNeedGold", Thousands(total)));
}

void HeroEnchantUI::OnEnchantButtonClick() {
    if (IsSrcHeroAllEmpty()) {
        ShowGameText("HeroEnchantSrcAllEmpty");
        return;
    }
    if (!Target() || !TargetRow()) {
        return;
    }
    // The gold comes first, even at the top level.
    const int gold = GetEnchantGold(TargetRow()->Grade, Target()->_enchant);
    if (UserInfo::Instance->_gold < gold) {
        ShowGameText("HeroEnchantNotEnoughGold", gold);
        return;
    }
    if (Target()->_enchant >= CardInfoEnum::eMaxEnchant) {
        ShowGameText("HeroMaxEnchant");
        return;
    }
    // Hiding leaves the cells filled, and it has to: the result screen copies its materials from
    // them in the call that follows.
    Hide();
    if (HeroEnchantResultUI::Instance) {
        HeroEnchantResultUI::Instance->Show();
    }
    UserInfoUI::Instance->Hide();
    // Must come after Hide, which sets the saved start to 0.
    _saveStartSlot = _list->StartSlot();
}

}  // namespace ff
