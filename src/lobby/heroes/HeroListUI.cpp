/*
 * Draws the owned heroes from the inventory's list and keeps the drawing in step with it. A
 * reorder signal sorts and redraws, a sort toggle sets the order and redraws, and a pressed card
 * opens the details page. Show() rebuilds the list each time, starting from the slot that was
 * saved at the last card press, until Hide() resets it.
 */
#include "lobby/heroes/HeroListUI.h"

#include <algorithm>

#include "core/inventory/CardInven.h"
#include "core/inventory/InventoryEvents.h"
#include "lobby/heroes/HeroInfoUI.h"
#include "screens/cells/HeroListSlotUI.h"

namespace ff {

REGISTER_COMPONENT(HeroListUI);

using SortType = CardInven::HeroSortType;

void HeroListUI::OnCreated() {
    Service<InventoryEvents>().heroesReordered.Connect(*this, &HeroListUI::Refresh);
    Service<HeroSlotSignals>().listSlotPressed.Connect(*this, [this](const CardInfoPtr& hero) {
        // Saved before the details page opens, while the list still stands where the player left
        // it.
        SetSaveStartSlotIndex();
        HeroInfoUI::Instance->Show(hero);
    });
}

void HeroListUI::Show() {
    Screen::Show();
    const CardInven& inventory = CardInven::GetOrCreate();
    Obj_LevelOrder->SetActive(inventory._sortType == SortType::kLevel);
    Obj_GradeOrder->SetActive(inventory._sortType == SortType::kGrade);

    const std::vector<CardInfoPtr>& heroes = inventory._list;
    // These callbacks refer to the inventory's own vector instead of a copy, so an index handed to
    // `bind` must lie below the current count.
    const auto bind = [this, &heroes](Object& slot, int index) {
        HeroListSlotUI& card = *slot.Get<HeroListSlotUI>();
        card.SetHeroInfo(heroes[index], GetCamera());
        card.SetButton();
    };
    // The tour points at a hero's card by its name, wherever the hero stands in the list.
    const auto find = [&heroes](std::string_view slotName) {
        const auto named = [slotName](const CardInfoPtr& hero) { return HeroListSlotUI::NameFor(*hero) == slotName; };
        const auto found = std::ranges::find_if(heroes, named);
        return found == heroes.end() ? -1 : static_cast<int>(found - heroes.begin());
    };
    // Starts from the saved slot and not from the present scroll position, also after a toggle or
    // a refresh.
    _saveStartSlot = RestoredStart(_saveStartSlot, static_cast<int>(heroes.size()), kHeroListRestore);
    _list->Rebuild({.count = [&heroes] { return static_cast<int>(heroes.size()); }, .bind = bind, .find = find},
                   _saveStartSlot);
}

void HeroListUI::Hide() {
    ResetSaveStartSlotIndex();
    Screen::Hide();
}

void HeroListUI::Refresh() {
    // Sorts even while the list is hidden, because Show() takes the order as it finds it.
    CardInven::Instance->CardListSort();
    if (Instance && Instance->IsShown()) {
        Instance->Show();
    }
}

void HeroListUI::OnToggleChange_Level() {
    // The order must be set before Show(), which reads it for both the highlight and the cards.
    CardInven::Instance->SetHeroSort(SortType::kLevel, Toggle_Level->Value());
    Show();
}

void HeroListUI::OnToggleChange_Grade() {
    CardInven::Instance->SetHeroSort(SortType::kGrade, Toggle_Grade->Value());
    Show();
}

}  // namespace ff
