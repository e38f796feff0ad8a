/*
 * Holds the daily and the continuing missions and answers what can be claimed, what is cleared and
 * what is shown. TakeList fills a list once and afterwards updates its records in place;
 * SetCurCount and MarkRewardTaken change single records between lists. None of these sorts, so
 * SortNormalMission must be called when a change should move a record. Goals and chain links are
 * read from the tables at each question, not stored.
 */
#include "shop/missions/MissionBoard.h"

#include <algorithm>
#include <utility>

#include "core/data/Table.h"

namespace ff {

// The flag picks the table, so a UID means something only together with it.
const MissionProperty* FindMission(int uid, bool daily) {
    if (daily) {
        return Table<DailyMissionData>::GetProperty(uid).get();
    }
    return Table<NormalMissionData>::GetProperty(uid).get();
}

void HoldToGoal(MissionData& record, const MissionProperty& mission) {
    record.curCount = std::min<int64_t>(record.curCount, mission.Count);
}

bool IsCanGetReward(const MissionData& record, bool daily) {
    const MissionProperty* mission = FindMission(record.uid, daily);
    // Goes by the count and the claim, not by isClear, so a new count from SetCurCount can make a
    // mission claimable at once.
    return mission && !record.getItem && record.curCount >= mission->Count;
}

bool ComesBefore(const MissionData& a, const MissionData& b) {
    const bool aClaimable = IsCanGetReward(a, false);
    const bool bClaimable = IsCanGetReward(b, false);
    if (aClaimable || bClaimable) {
        // Two claimable records give false both ways and so count as equal, as a sort's comparison
        // requires; the stable sort then keeps their order.
        return aClaimable && !bClaimable;
    }
    const RowPtr<NormalMissionData> aRow = Table<NormalMissionData>::GetProperty(a.uid);
    const RowPtr<NormalMissionData> bRow = Table<NormalMissionData>::GetProperty(b.uid);
    if (!aRow || !bRow) {
        return aRow && !bRow;
    }
    // Compares the group first and the ID only within it: group 2, ID 9 comes before group 3, ID
    // 1.
    return std::pair(aRow->Group, aRow->ID) < std::pair(bRow->Group, bRow->ID);
}

void MissionBoard::TakeList(const std::vector<MissionData>& records, bool daily) {
    std::vector<MissionData>& list = daily ? _dailyMissionList : _normalMissionList;
    // Read before the loop, because the first record added would make the list look like a later
    // one. If the first list held no known mission, the next still counts as first.
    const bool isFirst = list.empty();
    for (const MissionData& record : records) {
        const MissionProperty* mission = FindMission(record.uid, daily);
        MissionData* kept = isFirst ? nullptr : FindRecord(record.uid, daily);
        // A mission that the tables lack would show nothing but the template's words.
        if (!mission || (!isFirst && !kept)) {
            continue;
        }
        if (!kept) {
            // The pointer is good for this pass only: the next emplace_back may move the records.
            kept = &list.emplace_back();
        }
        *kept = record;
        HoldToGoal(*kept, *mission);
    }
}

const MissionData* MissionBoard::Find(int uid, bool daily) const {
    const std::vector<MissionData>& list = daily ? _dailyMissionList : _normalMissionList;
    const auto found = std::ranges::find(list, uid, &MissionData::uid);
    return found == list.end() ? nullptr : &*found;
}

MissionData* MissionBoard::FindRecord(int uid, bool daily) {
    // The cast is sound because this method is not const, so the records it reaches are not const
    // either.
    return const_cast<MissionData*>(std::as_const(*this).Find(uid, daily));
}

bool MissionBoard::SetCurCount(int uid, bool daily, int64_t curCount) {
    MissionData* record = FindRecord(uid, daily);
    if (!record) {
        return false;
    }
    record->curCount = curCount;
    if (const MissionProperty* mission = FindMission(uid, daily)) {
        HoldToGoal(*record, *mission);
    }
    return true;
}

bool MissionBoard::MarkRewardTaken(int uid, bool daily) {
    MissionData* record = FindRecord(uid, daily);
    if (record) {
        record->getItem = true;
    }
    return record != nullptr;
}

int MissionBoard::NotClearDailyMission() const {
    if (_dailyMissionList.empty()) {
        return -1;
    }
    // Zero means that every daily mission is cleared, which is why an empty list gets -1 instead.
    return static_cast<int>(std::ranges::count(_dailyMissionList, false, &MissionData::isClear));
}

bool MissionBoard::AnyCanGetReward() const {
    const auto claimable = [](bool daily) {
        return [daily](const MissionData& r) { return IsCanGetReward(r, daily); };
    };
    return std::ranges::any_of(_dailyMissionList, claimable(true)) ||
           std::ranges::any_of(_normalMissionList, claimable(false));
}

std::vector<int32_t> MissionBoard::ClearedNormalMissions() const {
    std::vector<int32_t> cleared;
    for (const MissionData& record : _normalMissionList) {
        if (record.isClear) {
            cleared.push_back(record.uid);
        }
    }
    return cleared;
}

void MissionBoard::SortNormalMission() {
    std::ranges::stable_sort(_normalMissionList, ComesBefore);
}

// The places hold only until the next sort.
std::vector<size_t> MissionBoard::ShownNormalMissions(bool showAll) const {
    std::vector<size_t> shown;
    for (size_t i = 0; i < _normalMissionList.size(); ++i) {
        const MissionData& record = _normalMissionList[i];
        const RowPtr<NormalMissionData> mission = Table<NormalMissionData>::GetProperty(record.uid);
        bool passes = mission != nullptr;
        if (passes && !showAll) {
            // Take a chain 1, 2, 3 with 1 cleared and claimed and 2 still open: 1 is hidden
            // because it has a next link, 2 shows because 1 is cleared, and 3 waits for 2. Once
            // all are claimed, only 3 stays, as its NextID is -1.
            passes = !(record.isClear && record.getItem) || mission->NextID == -1;
            // A link whose predecessor has no record in the list waits for nothing, which is how
            // the first of a chain gets shown.
            if (const MissionData* previous = Find(mission->PrevID, false)) {
                passes = passes && previous->isClear;
            }
        }
        if (passes) {
            shown.push_back(i);
        }
    }
    return shown;
}

}  // namespace ff
