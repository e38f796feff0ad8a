/*
 * Lists a chapter's drops on two tabs that share one pool of slots. Show collects and sorts both
 * lists once, and a tab change only refills the slots from the list already held. Opening and
 * closing go through the lobby's page state, which runs the hooks joined in OnCreated.
 */
#include "lobby/adventure/AdvDropInfoUI.h"

#include <algorithm>

#include "core/data/Table.h"
#include "core/text/Texts.h"
#include "engine/scene/Templates.h"
#include "lobby/LobbyUI.h"
#include "lobby/UserInfoUI.h"

namespace ff {
namespace {

constexpr Vec3 kListStart{5411.0f, -211.0f, 0.0f};

// Joins a drop table to the table its rows point into: rowID picks the column that holds the
// target's ID. Drops of other groups, and drops whose target row doesn't exist, are left out. A
// target listed twice in the group appears twice.
template <class Drop, class Row>
std::vector<RowPtr<Row>> DropsOf(int groupID, int32_t Drop::*rowID, int (*compare)(const Row&, const Row&)) {
    std::vector<RowPtr<Row>> rows;
    for (const RowPtr<Drop>& drop : Table<Drop>::TableList()) {
        RowPtr<Row> row = drop->GroupID == groupID ? Table<Row>::GetProperty((*drop).*rowID) : nullptr;
        if (row) {
            rows.push_back(std::move(row));
        }
    }
    // Stable, so rows that compare equal keep the order of the drop table.
    std::ranges::stable_sort(rows, [compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    return rows;
}

// Gives -1, 0 or 1 with the larger value first: (5, 3) gives 0 - 1 = -1, so the 5 goes ahead.
// Nothing is subtracted from the values themselves, so it can't overflow.
int HighestFirst(int src, int dest) {
    return (src < dest) - (src > dest);
}

}  // namespace

REGISTER_COMPONENT(AdvDropInfoUI);

void AdvDropInfoUI::OnCreated() {
    Hide();
    // The map counts its pages from 0 and drop groups count from 1. The page is read when the hook
    // runs, so the list follows the chapter then on the map.
    const auto showChapter = [this] { Show(LobbyUI::Instance->_missionPage + 1); };
    JoinPage(LobbyPage::kAdvDropInfoUI, *this, {.show = showChapter, .hide = [this] { Hide(); }});
}

void AdvDropInfoUI::Show(int groupID) {
    Screen::Show();
    _heroList = DropsOf(groupID, &AdvHeroDropData::HeroTableID, HeroSort);
    _itemList = DropsOf(groupID, &AdvItemDropData::ItemTableID, ItemSort);
    _tabs[0]->SetValue(true);
    // Called outright, so the new lists are drawn even if the hero tab was already on.
    SelectHeroTab();
    Label_AdvTitle->SetText(GameText("AdvDropInfoUI_DropInfo", LobbyUI::Instance->ChapterTitle()));
}

int AdvDropInfoUI::HeroSort(const Hero& src, const Hero& dest) {
    return HighestFirst(src.Grade, dest.Grade);
}

int AdvDropInfoUI::ItemSort(const ItemData& src, const ItemData& dest) {
    if (src.Grade != dest.Grade) {
        return HighestFirst(src.Grade, dest.Grade);
    }
    // The bools convert to 1 and 0, which puts accessories before other items of the same grade.
    return HighestFirst(src.Type == ItemType::eIT_Accessory, dest.Type == ItemType::eIT_Accessory);
}

void AdvDropInfoUI::OnChangeTab() {
    if (_tabs[0]->Value()) {
        SelectHeroTab();
    } else if (_tabs[1]->Value()) {
        SelectItemTab();
    }
}

void AdvDropInfoUI::OnCloseButtonClick() {
    UserInfoUI::Instance->OnBackButtonClick();
}

void AdvDropInfoUI::SelectHeroTab() {
    const size_t count = ShowSlots(_heroList.size());
    for (size_t i = 0; i < count; ++i) {
        _slots[i]->SetHeroInfo(*_heroList[i]);
    }
}

void AdvDropInfoUI::SelectItemTab() {
    const size_t count = ShowSlots(_itemList.size());
    for (size_t i = 0; i < count; ++i) {
        _slots[i]->SetItemInfo(*_itemList[i]);
    }
}

size_t AdvDropInfoUI::ShowSlots(size_t count) {
    // The pool grows to the longest list shown and doesn't shrink; spare slots are switched off
    // below.
    while (_slots.size() < count) {
        AdvDropInfoSlot* slot = InstantiateAs<AdvDropInfoSlot>(Res_AdvDropInfoSlot, &Table_Slots->Owner());
        if (!slot) {
            break;
        }
        _slots.emplace_back(slot);
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->Owner().SetActive(i < count);
    }
    Table_Slots->Reposition();
    _draggableCamera->Stop();
    _draggableCamera->SetLocalPosition(kListStart);
    // If a slot couldn't be made, the count is cut to the pool's size, which keeps the callers'
    // loops inside _slots: 12 wanted with 10 made gives 10.
    return std::min(count, _slots.size());
}

}  // namespace ff
