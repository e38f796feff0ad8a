/*
 * Adds deeds to the player's mission records, which come into being the first time they are
 * counted, and pushes the new counts. A daily mission is one row looked up by the goal, while
 * continuing missions are all the rows of that Group.
 */
#include "server/game/Missions.h"

#include <algorithm>

#include "core/tables/RewardRows.h"
#include "net/protocol/messages/Mission.h"

namespace ff::server {
namespace {

// The next call may grow the list and move its records, so the reference must not outlive it.
MissionData& RecordOf(std::vector<MissionData>& begun, int32_t id) {
    const auto found = std::ranges::find(begun, id, &MissionData::uid);
    if (found != begun.end()) {
        return *found;
    }
    return begun.emplace_back(MissionData{.uid = static_cast<int16_t>(id)});
}

// Gives true when the goal was reached just now.
bool Advance(MissionData& record, int32_t goal, int64_t amount) {
    record.curCount += amount;
    // The old flag is false and the new one true only on the call that reaches the goal: 4 of 5
    // plus 1 gives true. The count may run past the goal.
    return !std::exchange(record.isClear, record.isClear || record.curCount >= goal) && record.isClear;
}

}  // namespace

void AdvanceMissions(Request& request, MissionGoal goal, int64_t amount) {
    Progress& progress = request.account.progress;
    const auto id = static_cast<int32_t>(goal);
    if (const auto daily = request.tables.Find<DailyMissionData>(id)) {
        MissionData& record = RecordOf(progress.dailyMissions, id);
        if (!record.isClear) {
            const bool reached = Advance(record, daily->Count, amount);
            request.Push(S2C_DailyMissionCount{record.uid, record.curCount});
            if (reached) {
                request.Push(S2C_ClearDailyMission{record.uid});
            }
        }
    }
    for (const RowPtr<NormalMissionData>& row : request.tables.Rows<NormalMissionData>()) {
        if (row->Group != id) {
            continue;
        }
        MissionData& record = RecordOf(progress.normalMissions, row->ID);
        // Cleared records stop counting, so the clear message goes out once.
        if (record.isClear) {
            continue;
        }
        const bool reached = Advance(record, row->Count, amount);
        request.Push(S2C_NormalMissionCount{record.uid, record.curCount});
        if (reached) {
            request.Push(S2C_ClearNormalMission{record.uid});
        }
    }
}

}  // namespace ff::server
