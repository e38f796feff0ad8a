/*
 * Shows one reward's condition and amount, picks between its claim button and its taken mark, and
 * sends the stored index when the button is pressed.
 */
#include "shop/packages/GrowthPackageRewardSlot.h"

#include "engine/text/Format.h"
#include "net/Requests.h"
#include "net/protocol/messages/Shop.h"

namespace ff {

REGISTER_COMPONENT(GrowthPackageRewardSlot);

void GrowthPackageRewardSlot::SlotInfo(const std::string& getCondition, int getCount, int slotIdx, bool getActive,
                                       bool notBuy) {
    Label_GetCondition->SetText(getCondition);
    Label_GetCount->SetText(Thousands(getCount));
    // Kept for GetButtonClick, which sends it as the claim; the index must fit in 0 to 255.
    _slotIdx = static_cast<uint8_t>(slotIdx);
    if (notBuy) {
        Obj_GetButton->SetActive(false);
        Obj_GetComplete->SetActive(false);
    } else if (_slotIdx == 0) {
        // The gift paid with the package itself.
        Obj_GetButton->SetActive(false);
        Obj_GetComplete->SetActive(true);
    } else {
        // For an owned package's level reward, exactly one of the two shows.
        Obj_GetButton->SetActive(getActive);
        Obj_GetComplete->SetActive(!getActive);
    }
}

void GrowthPackageRewardSlot::GetButtonClick() {
    SendQueued<C2S_GetGrowthPackageReward>(_slotIdx);
}

}  // namespace ff
