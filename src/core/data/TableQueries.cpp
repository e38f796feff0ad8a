/*
 * Finds table rows by the columns that identify them in play, such as level, day or episode. The
 * lookups scan the live tables at each call and keep nothing, so a reloaded table is seen at once.
 * Where a search gives a row, callers must be ready for none.
 */
#include "core/data/TableQueries.h"

#include <algorithm>

namespace ff {

RowPtr<GlobalTableData> GlobalTable::GetData() {
    // The condition accepts any row, so this is the table's first row, or none while the table is
    // empty.
    return GameTables().FindIf<GlobalTableData>([&](const auto&) { return true; });
}

RowPtr<LevelBonusTableData> LevelBonusTable::GetData(int level, bool isAwake) {
    return GameTables().FindIf<LevelBonusTableData>(
        [&](const auto& row) { return row.Level == level && row.IsAwake == isAwake; });
}

RowPtr<TeamLevelBuffData> TeamLevelBuffTable::GetListData(int level, bool isAwake) {
    return GameTables().FindIf<TeamLevelBuffData>(
        [&](const auto& row) { return row.Level == level && row.IsAwake == isAwake; });
}

RowPtr<EffectInfo> EffectInfoTable::GetPropertyFromEffectID(EffectID effectID) {
    return GameTables().FindIf<EffectInfo>([&](const auto& row) { return row.effectID == effectID; });
}

RowPtr<DailyDungeonData> DailyDungeonTable::GetData(DayOfWeekEnum dayOfWeek, DailyDungeonLevel level) {
    return GameTables().FindIf<DailyDungeonData>(
        [&](const auto& row) { return row.Day == dayOfWeek && row.Level == level; });
}

RowPtr<MiningDungeonData> MiningDungeonTable::GetData(MiningDungeonLevel level) {
    return GameTables().FindIf<MiningDungeonData>([&](const auto& row) { return row.Level == level; });
}

RowPtr<GuideTableData> GuideTable::GetData(int group, int tab) {
    return GameTables().FindIf<GuideTableData>(
        [&](const auto& row) { return row.GuideGroup == group && row.Tab == tab; });
}

RowPtr<ScenarioTableData> ScenarioTable::GetData(int episode, int page) {
    return GameTables().FindIf<ScenarioTableData>(
        [&](const auto& row) { return row.Episode == episode && row.Page == page; });
}

int ScenarioTable::GetLastPage(int episode) {
    // Keeps the highest page seen, so the rows may stand in any order: pages 1, 3, 2 give 3. The
    // start value is what an episode without rows returns.
    int last = 0;
    for (const auto& row : Table<ScenarioTableData>::TableList()) {
        if (row->Episode == episode) {
            last = std::max(last, row->Page);
        }
    }
    return last;
}

int ShopItemTable::GetGroupItemCount(int groupID) {
    // The projection is applied to the row pointers themselves, since std::invoke follows a smart
    // pointer to reach a data member.
    return static_cast<int>(std::ranges::count(Table<ShopItemData>::TableList(), groupID, &ShopItemData::GroupID));
}

}  // namespace ff
