// One day's attendance reward: its icon, its name and amount, and optionally the day.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class DayRewardSlot : public Component {
public:
    // Changes nothing for a day without a reward.
    void SetSlot(int day);

private:
    FIELD(Sprite, _itemIcon);
    FIELD(Label, _itemLabel);
    OPTIONAL_FIELD(Label, _dayLabel);
};

}  // namespace ff
