// The item sell page: free items chosen by hand or by grade fill a row of sell cells, and one request sells them all.
#pragma once

#include "engine/scene/Screen.h"
#include "screens/items/ItemListSelectSlot.h"

namespace ff {

struct S2C_SellItem;

class ItemSellUI : public Screen<ItemSellUI> {
public:
    // Starts from empty cells, the grade choices off and the list at the top.
    void Show();
    void Hide() { Screen::Hide(); }

    // A row's toggle changed.
    void OnToggleItemListSlot(ItemListSelectSlot& row);
    CALLBACK(OnClickOneStarToggle);
    CALLBACK(OnClickTwoStarToggle);
    CALLBACK(OnClickThreeStarToggle);
    // Chooses or clears every listed item of that grade, also those out of sight.
    void OnToggleSelectGradeItem(int grade);
    CALLBACK(OnSellButtonClick);
    CALLBACK(SendSellPacket);

    // Null when no cell holds that record, or none is empty.
    ItemIconUI* GetItemSrcSlot(const ItemInfoPtr& info) const;
    ItemIconUI* GetEmptySrcItemSlot() const;
    // Moves the items up into the empty cells before them, keeping their order.
    void ResetSrcItemSlot();
    // Lower grades first; an item without a row after every other.
    static bool ItemGradeUpSort(const ItemInfoPtr& left, const ItemInfoPtr& right);

    const std::vector<ItemInfoPtr>& Candidates() const { return _infoList; }
    const FieldList<ItemIconUI>& Cells() const { return _slots; }

private:
    void OnCreated() override;
    void Recv_S2C_SellItem(const S2C_SellItem& reply);
    // Puts the item into the first empty cell, or takes it out of its cell. False when it found no cell.
    bool PlaceItem(const ItemInfoPtr& info, bool chosen);
    void UpdateTotal();

    FIELDS(ItemIconUI, _slots);
    FIELD(RecycledHeroList, _list);
    FIELDS(Toggle, _toggle_gradeSelect);
    FIELD(Label, _label_AllSellPrice);
    FIELD(Object, Label_NoItem);

    std::vector<ItemInfoPtr> _infoList;
};

}  // namespace ff
