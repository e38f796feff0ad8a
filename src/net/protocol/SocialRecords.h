// The records of friends and guilds.
#pragma once

#include "net/protocol/Schema.h"

namespace ff {

enum GuildMemberType : int16_t {
    kGuildNormalMember = 0,
    kGuildSubMaster = 1,
    kGuildMaster = 2,
};

// The limits of a guild, which the server holds to. Guild boss time runs from the start hour until the end hour, and
// in it nobody leaves, is expelled or disbands a guild.
enum GuildEnum : int16_t {
    kMaxGuildName = 10,
    kMaxGuildNotice = 30,
    kMaxGuildProfile = 30,
    kMaxGuildMember = 30,
    kMaxGuildLevel = 12,
    kGuildBossStartTime = 20,
    kGuildBossEndTime = 23,
    kMaxGuildJoinRequest = 10,
    kMaxGuildSubMaster = 5,
};

// The guild points that one battle of each kind earns its player's guild.
enum GuildPointEnum : int16_t {
    kGuildPoint_Adventure = 1,
    kGuildPoint_Arena = 3,
    kGuildPoint_WordBoss = 10,
    kGuildPoint_DailyDungeon = 50,
    kGuildPoint_Tower = 100,
    kGuildPoint_MiningDungeon = 5,
};

enum GuildBossState : int16_t {
    kGuildBossState_SeasonWait = 0,
    kGuildBossState_Live = 1,
    kGuildBossState_Dead = 2,
};

// clang-format off
RECORD(FriendInfo, 57,
    (int64_t, friendUID),
    (int32_t, heroTableID),
    (uint8_t, level),
    (FixedText<16>, friendNickName),
    (int64_t, nextSendTime),
    (int32_t, lastLoginSeconds));

RECORD(RequestFriendInfo, 49,
    (int64_t, friendUID),
    (int32_t, heroTableID),
    (FixedText<16>, friendNickName),
    (uint8_t, friendLevel),
    (int32_t, lastLoginSeconds));

RECORD(SearchFriendInfo, 49,
    (int64_t, friendUID),
    (int32_t, heroTableID),
    (FixedText<16>, friendNickName),
    (uint8_t, friendLevel),
    (int32_t, lastLoginSeconds));

// `uid` is -1 for a player without a guild.
RECORD(GuildInfo, 212,
    (int64_t, uid),
    (int16_t, level),
    (FixedText<11>, name),
    (FixedText<16>, guildMasterNickname),
    (FixedText<31>, guildNotice),
    (FixedText<31>, guildProfile),
    (bool, joinCheck),
    (int64_t, guildPoint),
    (int16_t, todayAttendanceCount),
    (int16_t, yesterdayAttendanceCount),
    (int16_t, memberCount),
    (uint8_t, guildmark),
    (int64_t, guildPointBossterTime));

RECORD(GuildSearchInfo, 76,
    (int64_t, uid),
    (int16_t, level),
    (bool, joinCheck),
    (FixedText<11>, name),
    (FixedText<16>, guildMasterNickname),
    (int16_t, mark),
    (uint8_t, memberCount),
    (int64_t, guildPoint));

// `memberType` is a GuildMemberType. `isAttendance`: 0 not yet, 1 done, 2 joined today.
RECORD(GuildMemberInfo, 65,
    (int64_t, userUID),
    (int16_t, level),
    (FixedText<16>, nickname),
    (int32_t, profileHeroTID),
    (uint8_t, memberType),
    (int64_t, lastLoginTime),
    (uint8_t, isAttendance),
    (uint8_t, logon),
    (int64_t, guildBossDamage));

RECORD(GuildJoinUserInfo, 46,
    (int64_t, userUID),
    (int16_t, level),
    (FixedText<16>, nickname),
    (int32_t, profileHeroTID));

RECORD(GuildBossInfo, 14, (int32_t, rank), (int32_t, hp), (int32_t, waitTime), (GuildBossState, state));

RECORD(GuildBossRankInfo, 39,
    (int64_t, uid),
    (int16_t, level),
    (bool, joinCheck),
    (FixedText<11>, name),
    (int16_t, mark),
    (int32_t, guildClearTime));
// clang-format on

}  // namespace ff
