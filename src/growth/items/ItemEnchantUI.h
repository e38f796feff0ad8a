// The item enchant page: other items chosen from a list go into a row of material cells, each with its chance, and
// the start hands the target and the filled cells to the enchant sequence (ItemEnchantResultUI).
#pragma once

#include "engine/scene/Screen.h"
#include "screens/items/ItemListSelectSlot.h"

namespace ff {

class ItemEnchantUI : public Screen<ItemEnchantUI> {
public:
    void Show();
    void Hide() { Screen::Hide(); }

    // A row's toggle changed.
    void OnToggleItemListSlot(ItemListSelectSlot& row);
    // Takes back the material whose warning is showing.
    CALLBACK(SetCancel);
    CALLBACK(OnEnchantButtonClick);

    void UpdateEnchantPointLabel();
    static int GetEnchantGold(int grade, int enchant);

    bool IsSrcItemAllEmpty() const;
    bool IsEmptySrcHeroSlot() const;
    // Null when every cell is filled, or when none shows that record.
    ItemIconUI* GetEmptySrcItemSlot() const;
    ItemIconUI* GetItemSrcSlot(const ItemInfoPtr& info) const;
    // Moves the materials up into the empty cells before them, keeping their order, and redraws the gold.
    void ResetSrcHeroSlot();

    const ItemIconUI& Target() const { return *_destItemSlot; }
    // In the order in which the sequence uses them; the filled ones come first.
    const FieldList<ItemIconUI>& Materials() const { return _slots; }
    const std::vector<ItemInfoPtr>& Candidates() const { return _infoList; }

private:
    void OnCreated() override;
    void ShowTexts(ItemType type);
    void ListCandidates();
    void UpdateMaxNeedGold();
    bool Fits(const ItemInfo& item) const;

    FIELD(RecycledHeroList, _list);
    FIELD(ItemIconUI, _destItemSlot);
    FIELDS(ItemIconUI, _slots);
    FIELD(Label, _label_EnchantGold);
    FIELD(Label, _label_EnchantPoint);
    FIELD(Label, _staticLabel_EnchantPointTip);
    FIELD(Label, _staticLabel_EnchantTip);
    // Says why the list is empty.
    FIELD(Object, Label_NoMaterial);

    std::vector<ItemInfoPtr> _infoList;
    // The material whose warning is showing. Its row may have left the window meanwhile.
    ItemInfoPtr _tempSlot;
};

}  // namespace ff
