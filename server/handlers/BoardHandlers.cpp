// The boards that the lobby asks about as it opens: attendance, connection time, event boxes and growth support.
#include <algorithm>

#include "core/tables/RewardRows.h"
#include "net/protocol/messages/Reward.h"
#include "server/game/ConnectionEvent.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// The festival's board gives one gift a day for as many days as it has, and then is over.
void AttendFestival(Request& request) {
    Progress& progress = request.account.progress;
    const auto row = request.tables.Find<SpecialDailyRewardTableData>(progress.specialAttendanceDays + 1);
    if (!row) {
        return;
    }
    ++progress.specialAttendanceDays;
    SendMail(request, ePresent_Event, {row->PresentItemID, row->PresentItemCount});
    request.Push(S2C_SpecialDailyReward{progress.specialAttendanceDays});
}

S2C_ConnectionEventInfo ConnectionEventOf(const Request& request) {
    return {true, request.account.progress.connectionRewardsTaken, SecondsConnectedToday(request.account, request.now)};
}

// Every reward whose time has come is mailed at once.
GetConnectionEventRewardResult ClaimConnectionRewards(Request& request) {
    uint8_t& taken = request.account.progress.connectionRewardsTaken;
    const int32_t seconds = SecondsConnectedToday(request.account, request.now);
    const auto& rows = request.tables.Rows<ConnectionRewardData>();
    bool paid = false;
    for (auto row = request.tables.Find<ConnectionRewardData>(taken + 1); row && row->RewardSeconds <= seconds;
         row = request.tables.Find<ConnectionRewardData>(taken + 1)) {
        SendMail(request, ePresent_ConnectionEventReward, {row->PresentItemID, row->PresentItemCount});
        ++taken;
        paid = true;
    }
    if (paid) {
        return kGetConnectionEventReward_Success;
    }
    return taken >= rows.size() ? kGetConnectionEventReward_AllRecv : kGetConnectionEventReward_LossTime;
}

}  // namespace

HANDLER(C2S_GetDayReward) {
    Progress& progress = request.account.progress;
    const bool isFirstToday = !std::exchange(progress.attendedToday, true);
    if (isFirstToday) {
        // After its last day the board starts again.
        const bool hasNextDay = request.tables.Find<DailyRewardTableData>(progress.attendanceDays + 1) != nullptr;
        progress.attendanceDays = static_cast<int16_t>(hasNextDay ? progress.attendanceDays + 1 : 1);
        if (const auto row = request.tables.Find<DailyRewardTableData>(progress.attendanceDays)) {
            SendMail(request, ePresent_DayReward, {row->PresentItemID, row->PresentItemCount});
        }
        AttendFestival(request);
    }
    request.Reply(S2C_GetDayReward{progress.attendanceDays, isFirstToday});
}

HANDLER(C2S_HalloweenBoxInfo) {
    request.Reply(S2C_HalloweenBoxInfo{request.account.wallet.eventBoxes});
}

// There is no price in gold here, so every opening takes a box.
HANDLER(C2S_HalloweenBoxOpen) {
    const auto& gifts = request.tables.Rows<HalloweenBoxData>();
    int64_t& boxes = request.account.wallet.eventBoxes;
    if (boxes <= 0 || gifts.empty()) {
        request.Reply(S2C_HalloweenBoxOpen{kHalloweenBoxOpenResult_NotEnoughBox, -1});
        return;
    }
    --boxes;
    const HalloweenBoxData& gift = *gifts[request.random.Range(0, static_cast<int>(gifts.size()))];
    SendMail(request, ePresent_HalloweenBox, {gift.PresentItemID, gift.PresentItemCount});
    request.Reply(S2C_HalloweenBoxOpen{kHalloweenBoxOpenResult_Success, gift.ID});
}

HANDLER(C2S_GrowthSupportInfo) {
    request.Reply(S2C_GrowthSupportInfo{request.account.progress.growthSupportTaken});
}

// The gifts are claimed in order, each once its level is reached. Every answer carries the last one claimed.
HANDLER(C2S_GetGrowthSupportReward) {
    uint8_t& taken = request.account.progress.growthSupportTaken;
    const GrowthSupportBoxData& row = Require(request.tables.Find<GrowthSupportBoxData>(message.id));
    GetGrowthSupportRewardResult result = kGetGrowthSupportRewardResult_Success;
    if (message.id <= taken) {
        result = kGetGrowthSupportRewardResult_AlreadyReceiveReward;
    } else if (request.account.level < row.Level) {
        result = kGetGrowthSupportRewardResult_LowLevel;
    } else if (message.id != taken + 1) {
        result = kGetGrowthSupportRewardResult_NotLowRewardReceive;
    } else {
        taken = message.id;
        SendMail(request, ePresent_LevelUpReward, {row.PresentItemID, row.PresentItemCount});
    }
    request.Reply(S2C_GetGrowthSupportReward{result, taken});
}

HANDLER(C2S_ConnectionEventInfo) {
    request.Reply(ConnectionEventOf(request));
}

HANDLER(C2S_GetConnectionEventReward) {
    const GetConnectionEventRewardResult result = ClaimConnectionRewards(request);
    request.Push(ConnectionEventOf(request));
    request.Reply(S2C_GetConnectionEventReward{result});
}

}  // namespace ff::server
