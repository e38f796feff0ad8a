/*
 * Fills rows of an item list and tells the current page when one is pressed. ShowItemRows gives
 * the list a function that binds a row to an index each time the row comes into the window, so a
 * row is reused and must be reset in full. The choice itself lives with the page: a row is
 * switched on again by asking the page's `chosen` function.
 */
#include "screens/items/ItemListSelectSlot.h"

#include "core/data/Table.h"
#include "core/util/CardLook.h"
#include "engine/text/Format.h"
#include "screens/items/ItemPages.h"
#include "screens/items/ItemRules.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// Pairs a page with the ItemPages signal it listens to. A page that is not in this table hears
// nothing of presses.
constexpr std::pair<LobbyPage, Signal<ItemListSelectSlot&> ItemPages::*> kListeningPages[] = {
    {LobbyPage::kItemEnchant, &ItemPages::enchantRowToggled},
    {LobbyPage::kItemSell, &ItemPages::sellRowToggled},
    {LobbyPage::kItemSynthesize, &ItemPages::synthesizeRowToggled},
};

}  // namespace

REGISTER_COMPONENT(ItemListSelectSlot);

void ItemListSelectSlot::SetInfo(ItemInfoPtr info) {
    Info = std::move(info);
    _itemData = Info ? Table<ItemData>::GetProperty(Info->tableID) : nullptr;
    // Switched off before the item is drawn, so a reused row does not carry over the choice of its
    // previous item.
    if (_toggle) {
        _toggle->SetValue(false);
    }
    // A pooled row whose item has no row shows nothing of the item it showed before.
    if (!_itemData) {
        _label_ItemName->SetText("");
        _options->Clear();
        _iconSlot->SetEmpty();
        return;
    }
    _label_ItemName->SetText(_itemData->Name);
    _options->Show(*_itemData, *Info, Format("{0}", Info->point));
    _iconSlot->SetInfo(Info);
}

void ItemListSelectSlot::OnSelectClick() {
    const std::optional<LobbyPage> current = CurrentPage();
    for (const auto& [page, toggled] : kListeningPages) {
        // With no current page the empty optional equals no entry, so nothing is sent.
        if (page == current) {
            (Service<ItemPages>().*toggled).Emit(*this);
        }
    }
}

void ItemListSelectSlot::CheckGrade(int grade, bool value) {
    const bool isSelling = CurrentPage() == LobbyPage::kItemSell;
    // Rows that already have the wanted value are left out, so the sell page is told only of real
    // changes. With grade 3 switched on, a row of grade 3 that is already chosen sends nothing.
    if (isSelling && _itemData && _itemData->Grade == grade && _toggle && _toggle->Value() != value) {
        // This runs inside a grade toggle's handler, where the row's own handler stays silent.
        _toggle->SetValue(value);
        Service<ItemPages>().sellRowToggled.Emit(*this);
    }
}

void ShowItemRows(RecycledHeroList& list, const std::vector<ItemInfoPtr>& items, ItemRows rows) {
    // The list is held by reference but the row options are moved into the function, so `rows` may
    // be a temporary while `items` may not.
    const auto bind = [&items, rows = std::move(rows)](Object& slot, int index) {
        slot.SetName(Format("ItemListSelectSlot_{0}", index));
        ItemListSelectSlot& row = *slot.Get<ItemListSelectSlot>();
        row.SetInfo(items[index]);
        if (!row._toggle) {
            return;
        }
        // Group 0 stands for no group and leaves the toggle's grouping as it is. The group is
        // joined before the row can be switched on below.
        if (rows.group != 0) {
            row._toggle->SetGroup(rows.group);
            row._toggle->SetAllowNone(true);
        }
        // This has to follow SetInfo, which switches the row off.
        if (rows.chosen && rows.chosen(row.Info)) {
            row._toggle->SetValue(true);
        }
    };
    list.Rebuild({.count = [&items] { return static_cast<int>(items.size()); }, .bind = bind});
}

ItemListSelectSlot* ShownRowOf(const RecycledHeroList& list, const ItemInfoPtr& info) {
    for (ItemListSelectSlot* row : list.ShownSlots<ItemListSelectSlot>()) {
        // Compares the record pointers, not the ids, so another record with the same id does not
        // match.
        if (row->Info == info) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace ff
