// The attendance boards: the 28 days of the daily gift and the 8 days of the special gift. The server gives each
// day's reward; a board shows the days taken, stamps today's, and asks for the mail so that the gift shows there.
#pragma once

#include <array>

#include "core/display/DayRewardSlot.h"
#include "core/text/Texts.h"
#include "engine/scene/Screen.h"

namespace ff {

struct S2C_SpecialDailyReward;

// What both boards share: the day slots, day 1 first, and the title, the explanation and the "tap to close", whose
// keys the board names in its kLabelKeys.
template <class T>
class AttendanceBoard : public Screen<T> {
public:
    const std::vector<Handle<DayRewardSlot>>& Slots() const { return _dayRewardSlots; }

protected:
    void OnStarted() override {
        for (size_t i = 0; i < _staticLabels.size() && i < T::kLabelKeys.size(); ++i) {
            _staticLabels[i]->SetText(GameText(T::kLabelKeys[i]));
        }
    }

    FIELDS(DayRewardSlot, _dayRewardSlots);
    FIELDS(Label, _staticLabels);
};

class DayRewardUI : public AttendanceBoard<DayRewardUI> {
public:
    static constexpr std::array<std::string_view, 3> kLabelKeys{"DayRewardUI_Title", "DayRewardUI_Info",
                                                                "DayRewardUI_Touch"};

    // A count outside 1 to 31 leaves the board as it is.
    void Show(int getDayRewardCount);
    CALLBACK(Hide);

private:
    void OnCreated() override;

    // The board hid the tutorial's overlay, and shows it again when it closes.
    bool isShowTutorial = false;
};

class SpecialDayRewardUI : public AttendanceBoard<SpecialDayRewardUI> {
public:
    static constexpr std::array<std::string_view, 3> kLabelKeys{"SpecialDayRewardUI_Title", "SpecialDayRewardUI_Info",
                                                                "DayRewardUI_Touch"};

    // A count outside 1 to 8 leaves the board as it is.
    void Show(int getDayRewardCount);
    CALLBACK(Hide);

private:
    void OnCreated() override;
    void Recv_S2C_SpecialDailyReward(const S2C_SpecialDailyReward& notice);
};

}  // namespace ff
