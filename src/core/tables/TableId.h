// The XML tables. A member's name is the name of its document and of that document's root element.
#pragma once

#include "core/tables/NamedEnum.h"

namespace ff {

// The downloaded tables come first, in load order: skills must precede the heroes that link to them.
NAMED_ENUM(TableId, InGameMessageTable, EffectInfoTable, SkillTable, HeroTable, ItemTable, GlobalTable, LevelTable,
           DailyDungeonTable, PresentItemTable, SoulStoneTable, AdventureTable, AdventureThemeTable, DailyMissionTable,
           NormalMissionTable, TowerTable, BibleTable, BibleGroupTable, ShopGroupTable, ShopItemTable, TipInfoTable,
           TutorialTable, DialogueTable, RequestMessageTable, DailyRewardTable, GuildTable, GuildAttendanceRewardTable,
           GuildBossRewardTable, ShopPackageTable, AdvHeroDropTable, AdvItemDropTable, MiningDungeonTable,
           MileageBoxTable, HalloweenBoxTable, SpecialDailyRewardTable, ScenarioTable, GuideTable, GuideGroupTable,
           LevelBonusTable, ConnectionRewardTable, ArenaRankRewardTable, WorldBossRankRewardTable,
           GrowthSupportBoxTable, PurchaseBonusTable, TeamLevelBuffTable, InGameSystemMessageTable, PrologueTable,
           BundleTable);

constexpr size_t kDownloadedTableCount = static_cast<size_t>(TableId::InGameSystemMessageTable);
constexpr size_t kTableCount = static_cast<size_t>(TableId::BundleTable) + 1;

}  // namespace ff
