// A row of an item list that can be chosen (layout ItemListSelectSlot). The current page hears of it through ItemPages.
#pragma once

#include "engine/ui/Toggle.h"
#include "screens/items/ItemIconUI.h"
#include "screens/items/ItemOptionInfo.h"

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

// Shows the items in a pool of rows made from the template under the parent, named ItemListSelectSlot_<index>. The
// pool only grows: rows beyond the items wait hidden. Each shown row is switched off.
void ShowInRowPool(std::vector<Handle<ItemListSelectSlot>>& pool, const std::string& rowTemplate, Object& parent,
                   const std::vector<ItemInfoPtr>& items);

}  // namespace ff
