// The rows of rewards and missions. A reward is the ID of a PresentItemData and a count; for a hero or an item the
// count is the ID of the row given.
#pragma once

#include "core/tables/BaseProperty.h"
#include "core/tables/Enums.h"

namespace ff {

struct PresentItemData : BaseProperty {
    static constexpr TableId kTable = TableId::PresentItemTable;

    COLUMN_AS(PresentItemType, Type, "PresentItemType");
    COLUMN(int32_t, GroupID);
    COLUMN(TableText, Icon);
};

struct SingleRewardProperty : BaseProperty {
    COLUMN(int32_t, PresentItemID);
    COLUMN(int32_t, PresentItemCount);
};

// ID is the attendance day, counted from 1.
struct DailyRewardTableData : SingleRewardProperty {
    static constexpr TableId kTable = TableId::DailyRewardTable;
};

struct SpecialDailyRewardTableData : SingleRewardProperty {
    static constexpr TableId kTable = TableId::SpecialDailyRewardTable;
};

struct ConnectionRewardData : SingleRewardProperty {
    static constexpr TableId kTable = TableId::ConnectionRewardTable;

    COLUMN(int32_t, RewardSeconds);
};

struct GrowthSupportBoxData : SingleRewardProperty {
    static constexpr TableId kTable = TableId::GrowthSupportBoxTable;

    COLUMN(int32_t, Level);
};

struct MileageBoxData : SingleRewardProperty {
    static constexpr TableId kTable = TableId::MileageBoxTable;
};

struct HalloweenBoxData : SingleRewardProperty {
    static constexpr TableId kTable = TableId::HalloweenBoxTable;
};

struct RankRewardProperty : BaseProperty {
    COLUMN(TableText, RankText);
    COLUMN(int32_t, RubyCount);
};

struct ArenaRankReward : RankRewardProperty {
    static constexpr TableId kTable = TableId::ArenaRankRewardTable;
};

struct WorldBossRankReward : RankRewardProperty {
    static constexpr TableId kTable = TableId::WorldBossRankRewardTable;
};

struct GuildRewardProperty : BaseProperty {
    COLUMN(int32_t, PresentItemID_1);
    COLUMN(int32_t, PresentItemCount_1);
    COLUMN(int32_t, PresentItemID_2);
    COLUMN(int32_t, PresentItemCount_2);
};

// ID is the attendance count that earns it.
struct GuildAttendanceRewardData : GuildRewardProperty {
    static constexpr TableId kTable = TableId::GuildAttendanceRewardTable;
};

struct GuildBossRewardData : GuildRewardProperty {
    static constexpr TableId kTable = TableId::GuildBossRewardTable;

    COLUMN(int32_t, RankMin);
    COLUMN(int32_t, RankMax);  // -1 for an open range.
};

// What the guild level ID costs and gives.
struct GuildTableData : BaseProperty {
    static constexpr TableId kTable = TableId::GuildTable;

    COLUMN(int32_t, LevelUpPoint);
    COLUMN(int32_t, GoldPlus);
    COLUMN(int32_t, HeroExpPlus);
    COLUMN(int32_t, HeroGetPlus);
    COLUMN(int32_t, ItemGetPlus);
};

struct MissionProperty : BaseProperty {
    COLUMN(TableText, Title);
    COLUMN(TableText, Info);
    COLUMN(int32_t, Count);  // The progress that completes it.
    COLUMN(int32_t, PresentItemID);
    COLUMN(int32_t, PresentCount);
};

struct DailyMissionData : MissionProperty {
    static constexpr TableId kTable = TableId::DailyMissionTable;
};

struct NormalMissionData : MissionProperty {
    static constexpr TableId kTable = TableId::NormalMissionTable;

    COLUMN(int32_t, PrevID);
    COLUMN(int32_t, NextID);
    COLUMN(int32_t, Group);
    COLUMN(TableText, GoogleKey);  // The achievement to report; empty for none.
};

}  // namespace ff
