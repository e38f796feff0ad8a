#include "lobby/heroes/HeroListUI.h"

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
        SetSaveStartSlotIndex();
        HeroInfoUI::Instance->Show(hero);
    });
}

void HeroListUI::Show() {
    Screen::Show();
    const CardInven& inventory = CardInven::GetOrCreate();
    Obj_LevelOrder->SetActive(inventory._sortType == SortType::kLevel);
    Obj_GradeOrder->SetActive(inventory._sortType == SortType::kGrade);

    const auto bind = [this](HeroListSlotUI& slot, const CardInfoPtr& hero) {
        slot.SetHeroInfo(hero, GetCamera());
        slot.SetButton();
    };
    _saveStartSlot = RestoredStart(_saveStartSlot, static_cast<int>(inventory._list.size()), kHeroListRestore);
    _list->Rebuild<HeroListSlotUI>(inventory._list, bind, _saveStartSlot);
}

void HeroListUI::Hide() {
    ResetSaveStartSlotIndex();
    Screen::Hide();
}

void HeroListUI::Refresh() {
    CardInven::Instance->CardListSort();
    if (Instance && Instance->IsShown()) {
        Instance->Show();
    }
}

void HeroListUI::OnToggleChange_Level() {
    CardInven::Instance->SetHeroSort(SortType::kLevel, Toggle_Level->Value());
    Show();
}

void HeroListUI::OnToggleChange_Grade() {
    CardInven::Instance->SetHeroSort(SortType::kGrade, Toggle_Grade->Value());
    Show();
}

}  // namespace ff
