// The rows that define where and whom the player fights. An enemy slot names a Hero row, or holds -1 when empty.
#pragma once

#include "core/tables/BaseProperty.h"
#include "core/tables/Enums.h"

namespace ff {

constexpr size_t kEnemySlotCount = 5;
constexpr size_t kMaxAdventureSteps = 3;

struct AdvEnemyInfo {
    int32_t enemyUID = 0;
    int32_t enemyLevel = 0;
};

// The stages of page p, counted from 0, have the ids 9p + 1 to 9p + 9.
struct AdventureData : BaseProperty {
    static constexpr TableId kTable = TableId::AdventureTable;

    using Waves = std::array<std::array<AdvEnemyInfo, kEnemySlotCount>, kMaxAdventureSteps>;

    COLUMN(TableText, BackGround);  // The battle scene.
    COLUMN(int32_t, LastStep);      // The number of waves.
    COLUMN(int32_t, FirstClearPresentItemID_0);
    COLUMN(int32_t, FirstClearPresentItemCount_0);
    COLUMN(int32_t, FirstClearPresentItemID_1);
    COLUMN(int32_t, FirstClearPresentItemCount_1);
    COLUMN(int32_t, IconX);
    COLUMN(int32_t, IconY);
    // By step and then slot, both from 0. The attributes count from 1: "S2_4UID" and "S2_4Level" fill [1][3].
    Waves _advEnemyInfo = EnemyColumns(&_advEnemyInfo);

    // An empty slot for a position out of range.
    AdvEnemyInfo Enemy(int step, int slot) const;

private:
    Waves EnemyColumns(Waves* waves);
};

// A chapter. ID is the page, counted from 0.
struct AdventureThemeData : BaseProperty {
    static constexpr TableId kTable = TableId::AdventureThemeTable;

    COLUMN(TableText, BG_Image);
    COLUMN(TableText, Difficult);
};

struct AdvHeroDropData : BaseProperty {
    static constexpr TableId kTable = TableId::AdvHeroDropTable;

    COLUMN(int32_t, GroupID);  // The page, counted from 1.
    COLUMN(int32_t, HeroTableID);
};

struct AdvItemDropData : BaseProperty {
    static constexpr TableId kTable = TableId::AdvItemDropTable;

    COLUMN(int32_t, GroupID);  // The page, counted from 1.
    COLUMN(int32_t, ItemTableID);
};

// A page of the scenario book.
struct ScenarioTableData : BaseProperty {
    static constexpr TableId kTable = TableId::ScenarioTable;

    COLUMN(int32_t, Episode);
    COLUMN(int32_t, Page);
    COLUMN(TableText, BG);
    COLUMN(TableText, Text);
};

// What every stage of a single wave has.
struct SingleWaveProperty : BaseProperty {
    COLUMN_ARRAY(int32_t, MonsterID, kEnemySlotCount, "Mon_#_ID");
    COLUMN_LIST(int32_t, MonsterLevel, kEnemySlotCount, "Mon_#_Level");
};

// ID is the floor.
struct TowerData : SingleWaveProperty {
    static constexpr TableId kTable = TableId::TowerTable;

    COLUMN(int32_t, PresentItemID);
    COLUMN(int32_t, PresentItemCount);
    COLUMN(int32_t, Gold);
};

struct DailyDungeonData : SingleWaveProperty {
    static constexpr TableId kTable = TableId::DailyDungeonTable;

    COLUMN(DayOfWeekEnum, Day);
    COLUMN(DailyDungeonLevel, Level);
    COLUMN(int32_t, PresentItemID);
    COLUMN(int32_t, PresentCount);
    COLUMN(int32_t, HeroPieceCount);
    COLUMN(int32_t, NeedRuby);
    COLUMN(TableText, Tip);
};

struct MiningDungeonData : SingleWaveProperty {
    static constexpr TableId kTable = TableId::MiningDungeonTable;

    COLUMN(MiningDungeonLevel, Level);
    COLUMN(int32_t, ItemAwakeStoneCount);
    COLUMN(TableText, Tip);
};

}  // namespace ff
