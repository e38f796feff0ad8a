// The two windows that show a stage's first-clear presents. The server grants them; neither window sends anything.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "shop/rewards/PresentItemSlotUI.h"

namespace ff {

// The preview, which the adventure map opens for any stage.
class FirstClearItemUI final : public Component {
public:
    void Show(int adventureID);
    CALLBACK(Hide);

private:
    FIELD(Label, _label_Title);
    FIELDS(PresentItemSlotUI, itemSlots);
};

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
