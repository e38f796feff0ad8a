// The pop-up over the battle that has just earned a stage's first-clear presents, before the clear result.
#pragma once

#include "screens/rewards/FirstClearItemUI.h"

namespace ff {

// The pop-up over the battle that has just earned them.
class FirstClearItemGetUI final : public Single<FirstClearItemGetUI> {
public:
    void Show(int adventureID);
    CALLBACK(Hide);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }

private:
    void OnCreated() override;

    FIELDS(PresentItemSlotUI, itemSlots);
};

}  // namespace ff
