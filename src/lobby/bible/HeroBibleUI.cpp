/*
 * Binds the tabs to their rows on the first opening, then rebuilds the hero list each time a tab
 * reports its ID through OnSelectTab. The tabs and the list keep their state while the page is
 * hidden, because FirstOpen runs once.
 */
#include "lobby/bible/HeroBibleUI.h"

#include "core/data/Table.h"
#include "lobby/LobbyUI.h"
#include "lobby/bible/BibleRules.h"
#include "lobby/bible/HeroBibleSlotUI.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(HeroBibleUI);

void HeroBibleUI::OnCreated() {
    JoinPage(LobbyPage::kHeroBible, *this);
}

void HeroBibleUI::Show() {
    Screen::Show();
    if (!std::exchange(_opened, true)) {
        FirstOpen();
    }
}

void HeroBibleUI::Hide() {
    Screen::Hide();
    LobbyUI::Instance->ShowLobbyButtonPanel();
}

// Tab k stands for the k-th row; a tab with no row to stand for is hidden.
void HeroBibleUI::FirstOpen() {
    _uiObj->SetActive(true);
    const std::vector<RowPtr<BibleData>>& rows = Table<BibleData>::TableList();
    for (size_t k = 0; k < _tabs.size(); ++k) {
        _tabs[k]->SetBibleData(k < rows.size() ? rows[k] : nullptr);
    }
    // With nothing to choose from, the list is still built, for ID 0.
    if (_tabs.empty() || rows.empty()) {
        OnSelectTab(0);
        return;
    }
    Toggle& first = _tabs[0]->GetToggle();
    // A toggle that is already on would not change, so its list is requested directly; otherwise
    // switching it on leads to OnSelectTab through the tab's handler.
    if (first.Value()) {
        OnSelectTab(rows[0]->ID);
    } else {
        first.SetValue(true);
    }
}

void HeroBibleUI::OnSelectTab(int tableID) {
    _infoList = BibleHeroes(tableID);
    const auto bind = [this](HeroBibleSlotUI& slot, const RowPtr<Hero>& hero) {
        slot.SetSlot(hero, _list->GetCamera());
    };
    _list->Rebuild<HeroBibleSlotUI>(_infoList, bind);
}

}  // namespace ff
