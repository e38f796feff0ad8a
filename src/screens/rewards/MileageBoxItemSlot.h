// One reward of a box: its icon, name and amount.
#pragma once

#include "core/tables/RewardRows.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class MileageBoxItemSlot : public Component {
public:
    // An unknown reward leaves it as it is.
    void SetInfo(const SingleRewardProperty& data);

private:
    FIELD(Sprite, Sprite_Icon);
    FIELD(Label, Label_Name);
    FIELD(Label, Label_Count);
};

}  // namespace ff
