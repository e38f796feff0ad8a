// A reward's icon over its name or amount (layout PresentItemSlotUI, 200 x 190).
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

struct PresentItemData;

class PresentItemSlotUI : public Component {
public:
    // Shows heroes, items, boxes and the amounts that have words for a cell in RewardLook.h. Any other reward leaves
    // the cell as it is.
    void SetInfo(int presentItemID, int presentCount);
    // The reward's own icon, over any text.
    void Show(const PresentItemData& reward, const std::string& text);

private:
    FIELD(Sprite, _icon);
    FIELD(Label, _label_Reward);
};

}  // namespace ff
