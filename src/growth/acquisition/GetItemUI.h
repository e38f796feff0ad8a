// Presents one new item, with the values it came with and those it might have had.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "core/tables/HeroRows.h"
#include "engine/scene/Screen.h"
#include "growth/acquisition/OneMoreButton.h"
#include "screens/cells/GradeStars.h"

namespace ff {

// Show fills the fields below; the one-more button is set apart from it, by whoever knows whether
// the item was bought.
class GetItemUI : public Screen<GetItemUI> {
public:
    void Show(const ItemInfoPtr& info);
    CALLBACK(Hide);

    // The offer may still be turned down: the button decides by the entry's pay type.
    void SetOneMoreButton(RowPtr<ShopItemData> info) { _oneMore->Offer(std::move(info)); }
    void HideOneMoreButton() { _oneMore->Hide(); }
    CALLBACK(OnOnreMoreButtonClick);

private:
    void OnCreated() override;
    // Needs both: the item holds the points, the row its type and the ranges.
    void ShowOptions(const ItemInfo& item, const ItemData& row);

    FIELD(Label, _label_ItemName);
    FIELD(GradeStars, _stars);
    FIELD(Sprite, _gradeBG);
    FIELD(Sprite, _sprite_Icon);
    FIELD(LayoutTable, Table_OptionLabel);
    FIELD(Object, _mainOption);
    FIELD(Label, _staticLabel_MainOption);
    FIELD(Label, _label_MainOption);
    FIELD(Object, _subOption);
    FIELD(Label, _staticLabel_SubOption);
    FIELD(Label, _label_SubOption);
    // Active only for item types that have a main option, so not for accessories.
    FIELD(Object, MakeOptionObj);
    FIELD(Label, Label_MainOptionRange);
    FIELD(Label, Label_SubOptionRange);
    FIELD(OneMoreButton, _oneMore);
};

}  // namespace ff
