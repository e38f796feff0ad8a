/*
 * Fills the card cells from a list of hero IDs and keeps track of which are still face down. Each
 * card turned by a release reports back through CheckAllOpen, which swaps the button that opens
 * all for the one that closes. Cells without a hero count as open, so they never hold up the
 * closing.
 */
#include "growth/acquisition/GetHeroesUI.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/inventory/InventoryEvents.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/ui/UiInput.h"

namespace ff {
namespace {

// Grade 3 still gets the low card, grade 4 the high one.
constexpr int kFirstHighGrade = 4;

}  // namespace

REGISTER_COMPONENT(GetHeroesCardUI);
REGISTER_COMPONENT(GetHeroesUI);

void GetHeroesCardUI::SetHeroInfo(int tableID) {
    const RowPtr<Hero> hero = Table<Hero>::GetProperty(tableID);
    if (!hero) {
        Log::Error("Not Found Hero [{}]", tableID);
        Clear();
        return;
    }
    Owner().SetActive(true);
    SetOpen(false);
    _portrait->Show(hero);
    _lowCardObj->SetActive(hero->Grade < kFirstHighGrade);
    _highCardObj->SetActive(hero->Grade >= kFirstHighGrade);
}

// Marked open although hidden, because CheckAllOpen asks every cell, also those past the end of
// the list.
void GetHeroesCardUI::Clear() {
    Owner().SetActive(false);
    SetOpen(true);
}

void GetHeroesCardUI::OnPressEvent() {
    // A card that is already open has no back left to drag.
    isDrag = !isOpen;
}

void GetHeroesCardUI::Update() {
    if (isDrag) {
        _backs->SetLocalPosition(_backs->LocalPosition() + Vec3(Service<UiInput>().FrameDelta(), 0.0f));
    }
}

void GetHeroesCardUI::OnReleaseEvent() {
    // The button that opens all releases every card, so one turned earlier must not sound or
    // report again.
    if (isOpen) {
        return;
    }
    SetOpen(true);
    SoundManager::Instance->PlaySound("Reward");
    GetHeroesUI::Instance->CheckAllOpen();
}

void GetHeroesCardUI::SetOpen(bool open) {
    isDrag = false;
    isOpen = open;
    // The back returns to its place however far it was dragged, so that it covers the card again
    // at the next deal.
    _backs->SetLocalPosition(Vec3(0.0f));
    _backs->SetActive(!open);
    _sparkle->SetActive(open);
}

void GetHeroesUI::OnCreated() {
    Service<InventoryEvents>().heroesAcquired.Connect(*this, &GetHeroesUI::Show);
}

void GetHeroesUI::Show(const std::vector<int32_t>& heroTableIDs) {
    Screen::Show();
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (i < heroTableIDs.size()) {
            _slots[i]->SetHeroInfo(heroTableIDs[i]);
        } else {
            _slots[i]->Clear();
        }
    }
    _cardTable->Reposition();
    // With an empty list every cell is cleared, and the close button shows at once.
    CheckAllOpen();
}

void GetHeroesUI::CheckAllOpen() {
    const bool allOpen = std::ranges::all_of(_slots, [](const auto& card) { return card->IsOpen(); });
    _button_AllOpen->SetActive(!allOpen);
    _button_Close->SetActive(allOpen);
}

void GetHeroesUI::OnAllOpenButtonClick() {
    for (const Handle<GetHeroesCardUI>& card : _slots) {
        card->OnReleaseEvent();
    }
}

void GetHeroesUI::OnCloseButtonClick() {
    Hide();
}

}  // namespace ff
