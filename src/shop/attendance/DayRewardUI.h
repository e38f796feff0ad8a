// The attendance boards: the 28 days of the daily gift and the 8 days of the special gift. The server gives each
// day's reward; a board shows the days taken, stamps today's, and asks for the mail so that the gift shows there.
#pragma once

#include "core/display/DayRewardSlot.h"
#include "engine/scene/Screen.h"

namespace ff {

struct S2C_SpecialDailyReward;

class DayRewardUI : public Screen<DayRewardUI> {
public:
    // A count outside 1 to 31 leaves the board as it is.
    void Show(int getDayRewardCount);
    CALLBACK(Hide);

    const std::vector<Handle<DayRewardSlot>>& Slots() const { return _dayRewardSlots; }

private:
    void OnCreated() override;
    void OnStarted() override;

    FIELDS(DayRewardSlot, _dayRewardSlots);
    FIELDS(Label, _staticLabels);
    // The board hid the tutorial's overlay, and shows it again when it closes.
    bool isShowTutorial = false;
};

class SpecialDayRewardUI : public Screen<SpecialDayRewardUI> {
public:
    // A count outside 1 to 8 leaves the board as it is.
    void Show(int getDayRewardCount);
    CALLBACK(Hide);

    const std::vector<Handle<DayRewardSlot>>& Slots() const { return _dayRewardSlots; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_SpecialDailyReward(const S2C_SpecialDailyReward& notice);

    FIELDS(DayRewardSlot, _dayRewardSlots);
    FIELDS(Label, _staticLabels);
};

}  // namespace ff
