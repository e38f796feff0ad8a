/*
 * Keeps the choice of heroes in a row of cells and treats those cells as the truth: the total, the
 * checks and the request all read them, not the toggles. A card's toggle or a grade toggle fills
 * or empties a cell, after which the row is closed up and the total recounted. The sell button
 * checks the choice and opens a question whose confirmation sends the inventory slots of the
 * filled cells. The server's answer then reports the sale and leads back to the hero list.
 */
#include "growth/heroes/HeroSellUI.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "engine/text/Format.h"
#include "growth/heroes/HeroGrowthRules.h"
#include "lobby/UserInfoUI.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Hero.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroSellUI);

void HeroSellUI::OnCreated() {
    JoinPage(LobbyPage::kHeroSell, *this);
    ReceiveHeroToggles(LobbyPage::kHeroSell, *this);
}

void HeroSellUI::OnStarted() {
    AddHandler<S2C_SellCard>(this, &HeroSellUI::Recv_S2C_SellCard);
}

void HeroSellUI::Show() {
    Screen::Show();
    for (const Handle<HeroEnchantSrcSlotUI>& cell : _slots) {
        cell->SetEmptyHero();
    }
    // Before the details page's hero is chosen, so that a choice left on from the last visit cannot take it out.
    for (const Handle<Toggle>& toggle : _toggle_gradeSelect) {
        toggle->SetValue(false);
    }
    const CardInfoPtr target = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    // Without a details page or a hero on it there is nothing to list against, so the list stays
    // empty and Label_NoHero shows.
    _infoList = target ? ListMaterials(MaterialPage::kSell, *target) : std::vector<CardInfoPtr>{};
    SortMaterials(_infoList, CardGradeUpSort);
    ResetSrcHeroSlot();
    const auto chosen = [this](const CardInfoPtr& hero) { return GetHeroSrcSlot(hero) != nullptr; };
    ShowMaterials(*_list, _infoList, {.chosen = chosen});
    if (!_list->Slots().empty()) {
        HeroListSlotUI& first = *_list->Slots().front()->Get<HeroListSlotUI>();
        // The sort puts the details page's hero at the front if it is listed at all. When it was
        // left out, the front card shows another hero, and the slot comparison keeps that one from
        // being chosen.
        if (first.Info && target && first.Info->_slot == target->_slot) {
            first._toggleButton->SetValue(true);
        }
    }
    Label_NoHero->SetActive(_infoList.empty());
    UpdateTotal();
}

int HeroSellUI::CardGradeUpSort(const CardInfo& src, const CardInfo& dest) {
    const CardInfoPtr target = HeroInfoUI::Instance ? HeroInfoUI::Instance->HeroInfo() : nullptr;
    // Without a target, -1 is passed as the slot of the hero to put first.
    return SellOrder(src, dest, target ? target->_slot : int16_t{-1});
}

void HeroSellUI::OnToggleHeroListSlot(HeroListSlotUI& slot) {
    if (!slot.Info) {
        return;
    }
    HeroEnchantSrcSlotUI* cell = GetHeroSrcSlot(slot.Info);
    // Acts only where toggle and cells disagree. A card that is on for a hero already in a cell,
    // or off for one in no cell, changes nothing, so no hero fills two cells.
    if (slot._toggleButton->Value() && !cell) {
        if (HeroEnchantSrcSlotUI* empty = GetEmptySrcHeroSlot()) {
            empty->SetSellHeroInfo(slot.Info);
        } else {
            // Inside the card's own handler, so this change calls nobody.
            slot._toggleButton->SetValue(false);
            ShowGameText("HeroSellUI_OneTimeTo15_Message");
        }
    } else if (!slot._toggleButton->Value() && cell) {
        cell->SetEmptyHero();
    }
    ResetSrcHeroSlot();
    UpdateTotal();
}

void HeroSellUI::OnToggleHeroListSlot(const CardInfoPtr& info, bool value) {
    HeroEnchantSrcSlotUI* cell = GetHeroSrcSlot(info);
    // Holds the outcome rather than the wish. With 14 of the 15 cells filled and two more heroes
    // switched on, the first ends as chosen and the second as not chosen, and the loop below sets
    // their cards accordingly.
    bool chosen = false;
    if (value && cell) {
        chosen = true;
    } else if (value) {
        if (HeroEnchantSrcSlotUI* empty = GetEmptySrcHeroSlot()) {
            empty->SetSellHeroInfo(info);
            chosen = true;
        } else {
            ShowGameText("HeroSellUI_OneTimeTo15_Message");
        }
    } else if (cell) {
        cell->SetEmptyHero();
    }
    // Called from a grade toggle's handler, so these changes call nobody.
    for (const Handle<Object>& card : _list->Slots()) {
        // The window holds only some of the listed heroes, so a hero out of sight matches no card
        // here and just its cell changes.
        HeroListSlotUI& slot = *card->Get<HeroListSlotUI>();
        if (slot.Info && slot.Info->_slot == info->_slot && slot._toggleButton->Value() != chosen) {
            slot._toggleButton->SetValue(chosen);
        }
    }
    ResetSrcHeroSlot();
    UpdateTotal();
}

void HeroSellUI::OnClickOneStarToggle() {
    OnToggleSelectGradeItem(1);
}

void HeroSellUI::OnClickTwoStarToggle() {
    OnToggleSelectGradeItem(2);
}

// Every listed hero of that grade, also those out of sight, but never an evolution material.
void HeroSellUI::OnToggleSelectGradeItem(int grade) {
    // Grades count from 1 and the toggles from 0, so grade 2 reads the toggle at index 1.
    const bool value = _toggle_gradeSelect[grade - 1]->Value();
    for (const CardInfoPtr& hero : _infoList) {
        const RowPtr<Hero> row = Table<Hero>::GetProperty(hero->_baseUID);
        // The same filter holds when the toggle goes off: an evolution material picked by hand
        // stays chosen, while an unlocked ordinary hero of that grade leaves its cell even if it
        // was picked by hand.
        if (!hero->_isLock && row && !row->IsEvolutionSrcHero && row->Grade == grade) {
            OnToggleHeroListSlot(hero, value);
        }
    }
}

void HeroSellUI::ResetSrcHeroSlot() {
    // Leaves the filled cells in front, which OnSellButtonClick relies on when it looks at the
    // first cell alone.
    CompactCells(_slots, &HeroEnchantSrcSlotUI::SetSellHeroInfo);
}

void HeroSellUI::UpdateTotal() {
    int64_t total = 0;
    for (const Handle<HeroEnchantSrcSlotUI>& cell : _slots) {
        total += cell->IsEmpty() ? 0 : SellCardGold(*cell->Info());
    }
    _label_AllSellPrice->SetText(Thousands(total));
}

void HeroSellUI::OnSellButtonClick() {
    if (_slots.front()->IsEmpty()) {
        ShowGameText("SelectSellHero");
        return;
    }
    // Selling everything is refused: with 4 heroes owned, 4 filled cells stop here and 3 go on to
    // the question.
    if (GetSetSlotCount() == static_cast<int>(CardInven::Instance->_list.size())) {
        ShowGameText("HeroSellUI_LeaveOneMoreHero_Message");
        return;
    }
    // The box is given the callback by name, so this string has to match the CALLBACK declared in
    // the class.
    MessageBoxUI::Instance->PushMessageBox(GameText("ReallySellHeroQuestion"), &Owner(), "SendSellPacket",
                                           GameText("SellHeroOk"));
}

void HeroSellUI::SendSellPacket() {
    std::vector<int16_t> slots;
    for (const Handle<HeroEnchantSrcSlotUI>& cell : _slots) {
        if (!cell->IsEmpty()) {
            // The request names heroes by inventory slot, read when the question is confirmed and
            // not when it was opened.
            slots.push_back(cell->Info()->_slot);
        }
    }
    SendQueued<C2S_SellCard>(slots);
}

void HeroSellUI::Recv_S2C_SellCard() {
    MessageBoxUI::Instance->PushMessageBox(GameText("SellHeroComplete"), &Owner(), "CloseSellHeroUI");
    CloseSellHeroUI();
}

// Through the details page, so that the hero list keeps the page it goes back to.
void HeroSellUI::CloseSellHeroUI() {
    Hide();
    UserInfoUI::Instance->ChangeState(LobbyPage::kHeroInfo);
    UserInfoUI::Instance->ChangeState(LobbyPage::kHeroManage);
}

}  // namespace ff
