/*
 * Keeps a grid of soul stone cards in step with the data table and redraws it when the tab is
 * shown or a summons succeeds.
 */
#include "growth/soulstones/SoulStoneListUI.h"

#include "core/data/Table.h"
#include "core/inventory/InventoryEvents.h"
#include "engine/scene/Templates.h"
#include "growth/soulstones/HeroSoulStoneSlot.h"

namespace ff {

REGISTER_COMPONENT(SoulStoneCards);
REGISTER_COMPONENT(SoulStoneListUI);

void SoulStoneCards::Fill() {
    _listTable->Owner().SetActive(true);
    const std::vector<RowPtr<SoulStoneData>>& rows = Table<SoulStoneData>::TableList();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Cards are reused between calls: with 12 rows the first Fill creates 12 and the next
        // creates none.
        if (i == _slotList.size()) {
            _slotList.emplace_back(InstantiateAs<HeroSoulStoneSlot>(Res_HeroListSlot, &_listTable->Owner()));
        }
        _slotList[i]->SetHeroInfo(rows[i], _draggableCamera);
    }
    _listTable->Reposition();
}

void SoulStoneListUI::OnCreated() {
    Service<InventoryEvents>().summonSucceeded.Connect(*this, &SoulStoneListUI::Show);
}

void SoulStoneListUI::Show() {
    Screen::Show();
    UpdateListSlot();
}

}  // namespace ff
