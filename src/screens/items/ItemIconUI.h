// One item on its grade's colour, with its stars and enchant level; or an empty or a closed equipment position.
// Layout: <Include layout="ItemIconUI" side="84" SlotType="0" mark="icon_sword"/>.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "core/tables/HeroRows.h"
#include "engine/ui/Label.h"
#include "screens/cells/GradeStars.h"

namespace ff {

class ItemIconUI : public Component {
public:
    // What a hero's equipment position holds in place of an item's id.
    static constexpr int64_t kEmptyUID = -1;
    static constexpr int64_t kClosedUID = -2;

    // An item that the table lacks, or an id that nobody owns, leaves the place empty.
    void SetInfo(ItemInfoPtr info);
    void SetInfo(int64_t uid);
    void SetOtherUserInfo(int64_t uid);
    // Gives kEmptyUID and kClosedUID no meaning.
    void SetInfoFromUID(int64_t uid);
    void SetLock();
    void SetEmpty();

    // Makes it a material of the enchant page's target, and adds its points to the page's total (see ItemPages).
    void SetEnchantSrcInfo(ItemInfoPtr info);
    void SetEnchantRate(float rate);

    // Null for an empty or a closed position.
    ItemInfoPtr Info;
    RowPtr<ItemData> _itemData;
    bool isLock = false;
    // An ItemEquipSlot.
    PROPERTY(int, SlotType, eItemEquipSlot_Weapon);

private:
    bool Draw(ItemInfoPtr info);
    void ShowPosition(int64_t uid, ItemInfoPtr info);
    void ShowRate(const std::string& text);

    // Everything that shows an item, so that an empty position hides it as one.
    FIELD(Object, _face);
    FIELD(Sprite, _gradeBG);
    FIELD(Sprite, _icon);
    FIELD(GradeStars, _stars);
    OPTIONAL_FIELD(Object, _lockIcon);
    OPTIONAL_FIELD(Label, _label_Enchant);
    OPTIONAL_FIELD(Label, _label_EnchantRate);
    int _enchantPoint = 0;
};

}  // namespace ff
