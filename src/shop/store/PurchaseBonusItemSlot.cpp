/*
 * Draws one reward in two passes: first as a plain reward with its own icon, name and amount,
 * then, for an item or a hero, again from the row that the amount points to.
 */
#include "shop/store/PurchaseBonusItemSlot.h"

#include "core/data/Table.h"
#include "core/display/LinkObjects.h"
#include "core/tables/HeroRows.h"
#include "core/tables/RewardRows.h"
#include "core/text/Texts.h"

namespace ff {

REGISTER_COMPONENT(PurchaseBonusItemSlot);

void PurchaseBonusItemSlot::SetInfo(int tableID, int presentCount) {
    const RowPtr<PresentItemData> reward = Table<PresentItemData>::GetProperty(tableID);
    if (!reward) {
        // An id without a reward row leaves the icon and labels as they were.
        return;
    }
    const LinkObjects& links = *LinkObjects::Instance;
    Sprite_Icon->SetSprite(links.ShareUIAtlas, reward->Icon);
    Label_Name->SetText(reward->Name);
    Label_Count->SetText(GameText("Label_MileageBoxItemSlotCount", Thousands(presentCount)));

    // The count of a hero or an item names its row, and one of it is given.
    if (reward->Type == PresentItemType::ePresent_Item) {
        // Here the number is a key, not an amount: with a presentCount of 1203 the slot shows item
        // row 1203 and a count of 1.
        const RowPtr<ItemData> item = Table<ItemData>::GetProperty(presentCount);
        if (!item) {
            return;
        }
        Sprite_Icon->SetSprite(links.ItemIconAtlas, item->Icon);
        Label_Name->SetText(Format("★{0} {1}", item->Grade, item->Name));
        Label_Count->SetText(GameText("Label_MileageBoxItemSlotCount", 1));
    } else if (reward->Type == PresentItemType::ePresent_Hero) {
        const RowPtr<Hero> hero = Table<Hero>::GetProperty(presentCount);
        if (!hero) {
            return;
        }
        // Each kind has its own atlas, so the atlas and the icon name are replaced together.
        Sprite_Icon->SetSprite(links.CardIconAtlas, hero->Icon);
        Label_Name->SetText(Format("★{0} {1} {2}", hero->Grade, hero->Title, hero->Name));
        Label_Count->SetText(GameText("Label_MileageBoxItemSlotCount", 1));
    }
}

}  // namespace ff
