// Searches by columns other than ID and Name. Each gives the first match in document order, or none.
#pragma once

#include "core/data/Table.h"
#include "core/tables/Rows.h"

namespace ff {

struct GlobalTable {
    static RowPtr<GlobalTableData> GetData();
};

struct LevelBonusTable {
    static RowPtr<LevelBonusTableData> GetData(int level, bool isAwake);
};

struct TeamLevelBuffTable {
    static RowPtr<TeamLevelBuffData> GetListData(int level, bool isAwake);
};

struct EffectInfoTable {
    static RowPtr<EffectInfo> GetPropertyFromEffectID(EffectID effectID);
};

struct DailyDungeonTable {
    static RowPtr<DailyDungeonData> GetData(DayOfWeekEnum dayOfWeek, DailyDungeonLevel level);
};

struct MiningDungeonTable {
    static RowPtr<MiningDungeonData> GetData(MiningDungeonLevel level);
};

struct GuideTable {
    static RowPtr<GuideTableData> GetData(int group, int tab);
};

struct ScenarioTable {
    static RowPtr<ScenarioTableData> GetData(int episode, int page);
    // 0 for an episode without pages.
    static int GetLastPage(int episode);
};

struct ShopItemTable {
    static int GetGroupItemCount(int groupID);
};

}  // namespace ff
