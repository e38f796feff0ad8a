// One row of the equipment page's item list (layout ItemListSlot): the item, its options and its wearer, with the
// controls that equip it on the page's hero or take it to a growth page.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LayoutTable.h"
#include "screens/items/ItemIconUI.h"
#include "screens/items/ItemOptionInfo.h"

namespace ff {

class ItemListSlot : public Component {
public:
    // A row scrolls the list it lies in by itself, so it needs no camera of its own.
    void SetInfo(ItemInfoPtr info);
    // The badge of the hero who wears the item; it keeps its state when the hero cannot be found.
    void ShowEquipHero();

    CALLBACK(OnEquipButtonClick);
    CALLBACK(Send_EquipItem);
    CALLBACK(OnEnchantButtonClick);
    CALLBACK(OnSynthesizeButtonClick);
    CALLBACK(OnItemAwakeButtonClick);
    CALLBACK(OnEquipHeroClick);
    CALLBACK(OnMagibButtonClick);
    CALLBACK(Send_C2S_ItemMagic);
    CALLBACK(OnCraftButtonClick);
    CALLBACK(Send_C2S_ItemCraft);
    // 0 for a grade that has no price.
    int GetMagicNeedRuby() const;
    int GetCraftNeedRuby() const;
    CALLBACK(OnUserLockButtonClick);

    ItemInfoPtr Info;
    const CardInfoPtr& EquipHero() const { return _equipHeroInfo; }

private:
    void ShowOptions();
    void ShowControls();

    FIELD(Label, _label_ItemName);
    FIELD(ItemOptionInfo, _options);
    FIELD(ItemIconUI, _iconSlot);
    FIELD(Object, _equipButton);

    FIELD(Object, Obj_EquipHero);
    FIELD(Sprite, Sprite_HeroIcon);
    FIELD(Label, Label_EquipHeroLevel);
    FIELD(Label, Label_EquipHeroEnchant);
    FIELD(Sprite, Sprite_EquipHeroType);
    FIELD(GradeStars, Obj_GradeStars);

    FIELD(Object, Obj_ItemCraftButton);
    FIELD(Object, Obj_ItemMagicButton);
    FIELD(Object, Obj_EnchantButton);
    FIELD(Object, Obj_SynthesizeButton);
    FIELD(Object, Obj_ItemAwakeButton);
    FIELD(LayoutTable, Table_Actions);

    RowPtr<ItemData> _itemData;
    CardInfoPtr _equipHeroInfo;
};

}  // namespace ff
