// Presents the reward of one event box, which has gone to the mailbox.
#pragma once

#include "engine/scene/Screen.h"
#include "screens/rewards/MileageBoxItemSlot.h"

namespace ff {

class GetBoxItemUI : public Screen<GetBoxItemUI> {
public:
    void Show(const HalloweenBoxData& data);
    CALLBACK(OnCloseButtonClick);

private:
    void OnCreated() override;

    FIELD(MileageBoxItemSlot, _slot);
};

}  // namespace ff
