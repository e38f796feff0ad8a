// The records of friends and guilds.
#pragma once

#include "net/protocol/Schema.h"

namespace ff {

enum GuildMemberType : int16_t {
    kGuildNormalMember = 0,
    kGuildSubMaster = 1,
    kGuildMaster = 2,
};

// The limits of a guild, which the server holds to: the lengths of its texts in characters, the hours in which the
// guild boss is fought (from the start until the end; nobody leaves, is expelled or disbands a guild then), and its
// members, levels, those who wait to join and its sub-masters.
struct GuildEnum {
    static constexpr int kMaxGuildName = 10;
    static constexpr int kMaxGuildNotice = 30;
    static constexpr int kMaxGuildProfile = 30;
    static constexpr int kGuildBossStartTime = 20;
    static constexpr int kGuildBossEndTime = kGuildBossStartTime + 3;
    static constexpr int kMaxGuildMember = 30;
    static constexpr int kMaxGuildLevel = 12;
    static constexpr int kMaxGuildJoinRequest = 10;
    static constexpr int kMaxGuildSubMaster = 5;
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
