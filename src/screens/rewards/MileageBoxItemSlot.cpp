/*
 * Draws one reward of a box: the ID in the data finds the row with the icon and the name, while
 * the count comes from the data itself.
 */
#include "screens/rewards/MileageBoxItemSlot.h"

#include "core/data/Table.h"
#include "core/text/Texts.h"

namespace ff {

REGISTER_COMPONENT(MileageBoxItemSlot);

void MileageBoxItemSlot::SetInfo(const SingleRewardProperty& data) {
    if (const RowPtr<PresentItemData> reward = Table<PresentItemData>::GetProperty(data.PresentItemID)) {
        Sprite_Icon->SetSpriteName(reward->Icon);
        Label_Name->SetText(reward->Name);
        Label_Count->SetText(GameText("Label_MileageBoxItemSlotCount", Thousands(data.PresentItemCount)));
    }
}

}  // namespace ff
