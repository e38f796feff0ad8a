// Asks whether to quit, with two reasons to come back: today's open missions and tomorrow's attendance reward.
#pragma once

#include "core/display/DayRewardSlot.h"
#include "engine/scene/Screen.h"

namespace ff {

class ExitMessageBoxUI : public Screen<ExitMessageBoxUI> {
public:
    void Show();
    CALLBACK(OnOkButtonClick);
    CALLBACK(OnCancelButtonClick);

    // The day of the attendance board that tomorrow brings. The board starts over with each month of the region's
    // clock.
    static int TomorrowsRewardDay(int64_t regionSeconds, int rewardsReceived);

private:
    void OnCreated() override { Hide(); }

    FIELD(Label, Label_MissionInfo);
    OPTIONAL_FIELD(Label, Label_Event);  // A layout may announce an event here; the code leaves it alone.
    FIELD(DayRewardSlot, dayRewardSlot);
};

}  // namespace ff
