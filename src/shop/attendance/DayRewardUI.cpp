/*
 * Drives the daily and the special attendance board. Each takes a count, checks its range, opens,
 * and lets StampDays fill the slots and compare each day with the count. The daily board also puts
 * the tutorial's overlay away while it is open and announces its closing; the special one does
 * neither. Both ask for the mail even when the count is out of range.
 */
#include "shop/attendance/DayRewardUI.h"

#include "core/account/AccountEvents.h"
#include "core/account/UserInfo.h"
#include "lobby/LobbySignals.h"
#include "net/Requests.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Reward.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr int kDayBoardDays = 28;
// Past the board's last day every slot is stamped and none comes down.
constexpr int kDayBoardLastCount = 31;
constexpr int kSpecialBoardDays = 8;

// Days before `count` are stamped, the day `count` gets its stamp now, and later days have none.
template <class Fill>
void StampDays(const std::vector<Handle<DayRewardSlot>>& slots, int count, Fill fill) {
    for (int day = 1; day <= static_cast<int>(slots.size()); ++day) {
        // Slots count from 0 and days from 1. With a count of 3, slots 0 and 1 are stamped, slot 2
        // plays its stamp and the later ones stay bare.
        DayRewardSlot& slot = *slots[day - 1];
        fill(slot, day);
        if (day < count) {
            slot.ShowClear();
        } else if (day == count) {
            slot.StartGetDayAnimation();
        } else {
            slot.HideClear();
        }
    }
}

void AskForMail() {
    SendQueued<C2S_GetPresentList>();
}

}  // namespace

REGISTER_COMPONENT(DayRewardUI);
REGISTER_COMPONENT(SpecialDayRewardUI);

void DayRewardUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kDayReward, *this);
    Service<AccountEvents>().dayRewardGranted.Connect(*this, [this](int count) { Show(count); });
    Service<LobbySignals>().openDayReward.Connect(*this, [this](int count) { Show(count); });
    AttendanceBoard::Hide();
}

void DayRewardUI::Show(int getDayRewardCount) {
    if (getDayRewardCount > 0 && getDayRewardCount <= kDayBoardLastCount) {
        const Handle<Object>& overlay = Service<LobbySignals>().tutorialOverlay;
        if (overlay && overlay->IsActiveInHierarchy()) {
            // Set only if the overlay was showing, so that Hide does not bring up one that was
            // already off. A second Show finds the overlay inactive and leaves the flag set.
            isShowTutorial = true;
            overlay->SetActive(false);
        }
        AttendanceBoard::Show();
        // Counts 29 to 31 become 32, so all 28 days lie before the count and no stamp is animated.
        // A count of 28 is passed on and animates the last day.
        const int stamped = getDayRewardCount > kDayBoardDays ? kDayBoardLastCount + 1 : getDayRewardCount;
        StampDays(_dayRewardSlots, stamped, [](DayRewardSlot& slot, int day) { slot.SetSlot(day); });
    }
    AskForMail();
}

void DayRewardUI::Hide() {
    AttendanceBoard::Hide();
    // The flag is cleared as it is read, so closing twice restores the overlay once.
    if (std::exchange(isShowTutorial, false)) {
        if (const Handle<Object>& overlay = Service<LobbySignals>().tutorialOverlay) {
            overlay->SetActive(true);
        }
    }
    // Set before the signal goes out, so that whoever hears boardClosed already finds it true.
    UserInfo::Instance->_isGetDayReward = true;
    Service<LobbySignals>().boardClosed.Emit();
}

void SpecialDayRewardUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kSpecialDayReward, *this);
    AddHandler(this, &SpecialDayRewardUI::Recv_S2C_SpecialDailyReward);
    AttendanceBoard::Hide();
}

void SpecialDayRewardUI::Recv_S2C_SpecialDailyReward(const S2C_SpecialDailyReward& notice) {
    Show(notice.count);
}

void SpecialDayRewardUI::Show(int getDayRewardCount) {
    // The range ends with the last day, so the count needs no adjusting here: 8 animates the
    // eighth slot.
    if (getDayRewardCount >= 1 && getDayRewardCount <= kSpecialBoardDays) {
        AttendanceBoard::Show();
        StampDays(_dayRewardSlots, getDayRewardCount, [](DayRewardSlot& slot, int day) { slot.SetSpecialSlot(day); });
    }
    AskForMail();
}

void SpecialDayRewardUI::Hide() {
    AttendanceBoard::Hide();
}

}  // namespace ff
