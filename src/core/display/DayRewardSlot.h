// One day's attendance reward: its icon, its name and amount, and optionally the day and a stamp for a day taken.
#pragma once

#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class DayRewardSlot : public Component {
public:
    // Both change nothing for a day without a reward.
    void SetSlot(int day);
    // From the board of the special days. A hero or an item shows as the one given.
    void SetSpecialSlot(int day);

    // These do nothing on a slot without a stamp.
    void ShowClear() { SetClear(true); }
    void HideClear() { SetClear(false); }
    // Today's stamp comes down onto the slot.
    void StartGetDayAnimation();

private:
    void ShowReward(std::string_view name, int count);
    void SetClear(bool shown);

    FIELD(Sprite, _itemIcon);
    FIELD(Label, _itemLabel);
    OPTIONAL_FIELD(Label, _dayLabel);
    OPTIONAL_FIELD(Object, _clearSprite);
};

}  // namespace ff
