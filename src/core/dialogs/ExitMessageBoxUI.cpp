/*
 * Fills the quit question each time it is shown: it asks the screens through a signal for the
 * number of open missions, and works out tomorrow's reward from the region's clock and the rewards
 * received so far. OK and Cancel then act on the answer.
 */
#include "core/dialogs/ExitMessageBoxUI.h"

#include "core/account/UserInfo.h"
#include "core/dialogs/DialogEvents.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "core/time/RegionClock.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr int64_t kDaySeconds = 24 * 60 * 60;
constexpr int kLastBoardDay = 31;

}  // namespace

REGISTER_COMPONENT(ExitMessageBoxUI);

int ExitMessageBoxUI::TomorrowsRewardDay(int64_t regionSeconds, int rewardsReceived) {
    // Adding a day and looking at the date handles months of any length: on 30 April the sum falls
    // on 1 May, so the board restarts at 1. Otherwise 5 rewards received give day 6, and 31 or
    // more give 1.
    const bool monthBegins = Time::ToUtcDate(regionSeconds + kDaySeconds).day == 1;
    return monthBegins || rewardsReceived >= kLastBoardDay ? 1 : rewardsReceived + 1;
}

void ExitMessageBoxUI::Show() {
    Screen::Show();

    // The listener overwrites this value. If nobody answers it stays -1, which shows the same text
    // as 0 open missions.
    int openMissions = -1;
    Service<DialogEvents>().countOpenDailyMissions.Emit(openMissions);
    Label_MissionInfo->SetText(openMissions > 0 ? GameText("ExitMessageBoxUI_NotDoItDailyMission", openMissions)
                                                : GameText("ExitMessageBoxUI_ClearDailyMission"));

    dayRewardSlot->SetSlot(TomorrowsRewardDay(RegionSeconds(), UserInfo::Instance->_getDayRewardCount));
}

void ExitMessageBoxUI::OnOkButtonClick() {
    if (PlatformHelper::Instance) {
        PlatformHelper::Instance->CloseBanner();
    } else {
        Service<Application>().Quit();
    }
}

void ExitMessageBoxUI::OnCancelButtonClick() {
    Hide();
}

}  // namespace ff
