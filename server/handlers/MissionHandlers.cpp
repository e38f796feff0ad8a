// Daily and continuing missions: the lists, always whole, and the claims, whose rewards go to the mailbox.
#include <algorithm>

#include "core/tables/RewardRows.h"
#include "net/protocol/messages/Mission.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// One entry for every row of the table.
template <class Row>
std::vector<MissionData> ListMissions(const TableSet& tables, const std::vector<MissionData>& begun) {
    // The list follows the table's order, and a record whose row is no longer in the table is left
    // out.
    std::vector<MissionData> missions;
    for (const RowPtr<Row>& row : tables.Rows<Row>()) {
        const auto found = std::ranges::find(begun, row->ID, &MissionData::uid);
        // A mission without a record is shown with its uid and default values. The record is not
        // stored, so listing does not begin a mission.
        missions.push_back(found == begun.end() ? MissionData{.uid = static_cast<int16_t>(row->ID)} : *found);
    }
    return missions;
}

// The answers of both kinds of mission share their numbers: 0 paid, 1 already, 2 not reached, 3 no such mission.
enum class Claim : int16_t { kPaid, kAlready, kNotReached, kUnknown };

// The record has to exist, be reached and be unpaid, tested in that order after the row itself.
template <class Row>
Claim ClaimReward(Request& request, std::vector<MissionData>& begun, int16_t uid) {
    const auto row = request.tables.Find<Row>(uid);
    if (!row) {
        return Claim::kUnknown;
    }
    const auto record = std::ranges::find(begun, uid, &MissionData::uid);
    // With a Count of 5, a count of 4 is not reached and 5 is, even if isClear is not yet set. A
    // mission already marked clear passes whatever its count.
    if (record == begun.end() || (!record->isClear && record->curCount < row->Count)) {
        return Claim::kNotReached;
    }
    if (record->getItem) {
        return Claim::kAlready;
    }
    // getItem is what stops a second payment; both marks are set on the account's own record,
    // through the reference passed in.
    record->isClear = true;
    record->getItem = true;
    SendMail(request, ePresent_QuestReward, {row->PresentItemID, row->PresentCount});
    return Claim::kPaid;
}

}  // namespace

HANDLER(C2S_DailyMissionList) {
    const auto& begun = request.account.progress.dailyMissions;
    request.Reply(S2C_DailyMissionList{ListMissions<DailyMissionData>(request.tables, begun)});
}

HANDLER(C2S_NormalMissionList) {
    const auto& begun = request.account.progress.normalMissions;
    request.Reply(S2C_NormalMissionList{ListMissions<NormalMissionData>(request.tables, begun)});
}

HANDLER(C2S_DailyMissionGetReward) {
    const Claim claim = ClaimReward<DailyMissionData>(request, request.account.progress.dailyMissions, message.uid);
    // The cast holds only as long as Claim's numbers match those of the protocol's results, so a
    // change to either order must be made in both. The same goes for normal missions.
    request.Reply(S2C_DailyMissionGetReward{static_cast<DailyMissionGetRewardResult>(claim), message.uid});
}

HANDLER(C2S_NormalMissionGetReward) {
    const Claim claim = ClaimReward<NormalMissionData>(request, request.account.progress.normalMissions, message.uid);
    request.Reply(S2C_NormalMissionGetReward{static_cast<NormalMissionGetRewardResult>(claim), message.uid});
}

}  // namespace ff::server
