// The records of the mailbox, missions and the shop.
#pragma once

#include "net/protocol/Schema.h"

namespace ff {

// Who sent a present.
enum PresentType : uint8_t {
    ePresent_Event = 0,
    ePresent_ServerCheck = 1,
    ePresent_DayReward = 2,
    ePresent_QuestReward = 3,
    ePresent_LevelUpReward = 4,
    ePresent_Proposer = 5,
    ePresent_OfwReward = 6,
    ePresent_InviteReward = 7,
    ePresent_Friend = 8,
    ePresent_AdventureFirstClear = 9,
    ePresent_WorldBossSeasonReward = 10,
    ePresent_ArenaSeasonReward = 11,
    ePresent_DailyDungeonReward = 12,
    ePresent_TowerReward = 13,
    ePresent_GuildAttendanceReward = 14,
    ePresent_GuildBossReward = 15,
    ePresent_Coupon = 16,
    ePresent_MonthPackage = 17,
    ePresent_GrowthPackage = 18,
    ePresent_LaunchingEvent_1 = 19,
    ePresent_LaunchingEvent_2 = 20,
    ePresent_LaunchingEvent_3 = 21,
    ePresent_Evolution_Package = 22,
    ePresent_SoulStoneExtraction = 23,
    ePresent_MileageBox = 24,
    ePresent_HalloweenBox = 25,
    ePresent_LuminSupplyBox = 26,
    ePresent_Shop = 27,
    ePresent_2017Package = 28,
    ePresent_ConnectionEventReward = 29,
    ePresent_LimitedEditionPackage = 30,
    ePresent_HeroResolve = 31,
    ePresent_ItemSell = 32,
    ePresent_HeroLotteryPackage1 = 33,
    ePresent_HeroLotteryPackage2 = 34,
    ePresent_HeroLotteryPackage3 = 35,
    ePresent_GearLotteryPackage1 = 36,
    ePresent_GearLotteryPackage2 = 37,
    ePresent_GearLotteryPackage3 = 38,
    ePresent_PurchaseBonus = 39,
};

// clang-format off
// For heroes and items `count` is a row id. `deleteTime` is -1 for a present that never expires.
RECORD(PresentInfo, 33,
    (int64_t, presentUID),
    (int32_t, presentItemID),
    (PresentType, presentType),
    (int32_t, count),
    (int64_t, deleteTime),
    (int64_t, deleteTimeCount));

RECORD(MissionData, 12, (int16_t, uid), (int64_t, curCount), (bool, isClear), (bool, getItem));

RECORD(ShopBuyCountInfo, 8, (int32_t, shopItemID), (int32_t, buyCount));
// clang-format on

}  // namespace ff
