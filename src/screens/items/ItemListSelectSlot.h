// A row of an item list that can be chosen (layout ItemListSelectSlot). The current page hears of it through ItemPages.
#pragma once

#include <functional>

#include "engine/ui/Toggle.h"
#include "screens/items/ItemIconUI.h"
#include "screens/items/ItemOptionInfo.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff {

class ItemListSelectSlot : public Component {
public:
    // Also switches the row off.
    void SetInfo(ItemInfoPtr info);
    // For the sell page's grade toggles: chooses or clears the row if it is of that grade.
    void CheckGrade(int grade, bool value);
    CALLBACK(OnSelectClick);

    ItemInfoPtr Info;
    OPTIONAL_FIELD(Toggle, _toggle);

private:
    FIELD(Label, _label_ItemName);
    FIELD(ItemOptionInfo, _options);
    FIELD(ItemIconUI, _iconSlot);
    RowPtr<ItemData> _itemData;
};

// How a page's window of rows shows its items.
struct ItemRows {
    // Whether the item is the page's choice already. A row that comes into the window for such an item is switched on,
    // which reaches the page like any change, so the page must take an item that it holds already as no new choice.
    std::function<bool(const ItemInfoPtr&)> chosen = nullptr;
    // The toggle group that every row joins as it is made, so that one scrolled into view switches the others off.
    int group = 0;
};

// Fills the list's window with rows for `items` from the first, and puts the camera back at the list's start. A row
// is named ItemListSelectSlot_<index of its item>. `items` must outlive the window.
//
//     <Include layout="RecycledHeroList" name="_list" slot="ItemListSelectSlot" columns="1" cellWidth="600"
//              rowHeight="116" windowRows="8" start="5323 -248" tableAnchor="top"/>
void ShowItemRows(RecycledHeroList& list, const std::vector<ItemInfoPtr>& items, ItemRows rows = {});

// The row of the window that shows that very record; null when it is out of sight.
ItemListSelectSlot* ShownRowOf(const RecycledHeroList& list, const ItemInfoPtr& info);

}  // namespace ff
