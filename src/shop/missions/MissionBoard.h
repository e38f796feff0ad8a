// The player's missions as the server last told them: the daily list in the server's order and the continuing list in
// the order it is shown, with the rules that read them. It needs no scene, so the lobby's mark, the exit box and the
// achievements read it whether the mission page has ever been opened or not; the page's rows only draw it.
#pragma once

#include <vector>

#include "core/tables/RewardRows.h"
#include "net/protocol/RewardRecords.h"

namespace ff {

// The table row of a daily or a continuing mission; null when the tables lack it.
const MissionProperty* FindMission(int uid, bool daily);
// A count past the goal is held to it, in the record itself.
void HoldToGoal(MissionData& record, const MissionProperty& mission);
// Reached and not yet claimed. A mission that the tables lack never is.
bool IsCanGetReward(const MissionData& record, bool daily);
// Claimable records first, in no particular order among themselves; then by group and by ID, and unknown ones last.
bool ComesBefore(const MissionData& a, const MissionData& b);

class MissionBoard {
public:
    // The first list of a kind keeps the missions that the tables know, in its order; a later one only brings new
    // records for those missions, whatever its order, and the rest of it is left out.
    void TakeList(const std::vector<MissionData>& records, bool daily);

    const std::vector<MissionData>& Daily() const { return _dailyMissionList; }
    const std::vector<MissionData>& Normal() const { return _normalMissionList; }
    // Null when that list has no such mission.
    const MissionData* Find(int uid, bool daily) const;

    // Each is false when that list has no such mission.
    bool SetCurCount(int uid, bool daily, int64_t curCount);
    bool MarkRewardTaken(int uid, bool daily);

    // -1 before the first daily list.
    int NotClearDailyMission() const;
    bool AnyCanGetReward() const;
    // The IDs of the continuing missions cleared, for the achievements.
    std::vector<int32_t> ClearedNormalMissions() const;

    // Puts the continuing list in the order that it is shown in; equal records keep their order.
    void SortNormalMission();
    // The places in the continuing list of the records shown, in list order. Unless all are shown, a chain's cleared
    // and claimed links give way to the next, which waits until the one before it is cleared; the last link stays.
    std::vector<size_t> ShownNormalMissions(bool showAll) const;

private:
    MissionData* FindRecord(int uid, bool daily);

    std::vector<MissionData> _dailyMissionList;
    std::vector<MissionData> _normalMissionList;
};

}  // namespace ff
