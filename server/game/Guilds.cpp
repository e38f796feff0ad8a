/*
 * Reads and writes the guild rows of the shared store and turns them into the records that the
 * client sees. A member row lies under its guild's uid with the player's uid as its id, so
 * MembersOf lists by guild while PlaceOf searches by player. Guilds and members are handled as
 * copies: a change counts only once SaveGuild or SaveMember has put it back. Nicknames and login
 * times come through ProfileFor.
 */
#include "server/game/Guilds.h"

#include <algorithm>

namespace ff::server {
namespace {

// What one battle of each kind earns the player's guild.
constexpr std::pair<BattleType, int64_t> kBattlePoints[] = {
    {eBattle_Mission, 1},       {eBattle_Arena, 3},   {eBattle_Boss, 10},
    {eBattle_DailyDungeon, 50}, {eBattle_Tower, 100}, {eBattle_MiningDungeon, 5},
};
constexpr int kBoosterRatio = 2;

}  // namespace

// The scope of the row found is the guild's uid. A row whose guild does not exist is passed over,
// so a place returned here names a guild that FindGuild can find.
std::optional<GuildPlace> PlaceOf(Request& request, int64_t playerUid) {
    for (const auto& entry : request.shared.WithId(kGuildMembers, playerUid)) {
        if (request.shared.Find(kGuilds, kNoScope, entry.scope)) {
            return GuildPlace{entry.scope, entry.value};
        }
    }
    return std::nullopt;
}

std::optional<GuildPlace> OwnPlace(Request& request) {
    return PlaceOf(request, request.account.uid);
}

bool IsManager(GuildMemberType type) {
    return type == kGuildSubMaster || type == kGuildMaster;
}

std::optional<Guild> FindGuild(Request& request, int64_t guildUid) {
    return request.shared.Find(kGuilds, kNoScope, guildUid);
}

void SaveGuild(Request& request, int64_t guildUid, const Guild& guild) {
    request.shared.Put(kGuilds, kNoScope, guildUid, guild, guild.points);
}

void SaveMember(Request& request, int64_t guildUid, int64_t playerUid, const GuildMember& member) {
    request.shared.Put(kGuildMembers, guildUid, playerUid, member, member.type);
}

bool IsGuildBossTime(int64_t now) {
    // Whole hours since midnight, 0 to 23; the end hour itself is already outside. At 7,500
    // seconds past midnight the hour is 2.
    const int64_t hour = now % kSecondsPerDay / 3600;
    return hour >= GuildEnum::kGuildBossStartTime && hour < GuildEnum::kGuildBossEndTime;
}

// Days are numbered from the clock's zero, so two times fall on the same day when their numbers
// match.
int64_t DayOf(int64_t now) {
    return now / kSecondsPerDay;
}

std::vector<Entry<GuildMember>> MembersOf(Request& request, int64_t guildUid) {
    return request.shared.List(kGuildMembers, guildUid);
}

void WithdrawRequests(Request& request, int64_t playerUid) {
    for (const auto& asked : request.shared.WithId(kGuildJoinRequests, playerUid)) {
        request.shared.Remove(kGuildJoinRequests, asked.scope, playerUid);
    }
}

void AddMember(Request& request, int64_t guildUid, int64_t playerUid) {
    // Joining one guild drops the requests to all of them, so none is left waiting for a player
    // who has a guild.
    WithdrawRequests(request, playerUid);
    SaveMember(request, guildUid, playerUid, GuildMember{.type = kGuildNormalMember, .joinedAt = request.now});
}

std::optional<Profile> ProfileFor(Request& request, int64_t playerUid) {
    // The account holds changes of the running request that Realm saves to the profiles only
    // afterwards. The asking player counts as seen now, so MemberInfoOf shows them connected.
    if (playerUid == request.account.uid) {
        Profile profile = ProfileOf(request.account);
        profile.lastLoginAt = request.now;
        return profile;
    }
    return request.shared.FindProfile(playerUid);
}

// Checking in is tested first, so a member who joined and checked in on the same day gives 1, not
// 2.
uint8_t AttendanceOf(const GuildMember& member, int64_t now) {
    if (member.attendedDay == DayOf(now)) {
        return 1;
    }
    return DayOf(member.joinedAt) == DayOf(now) ? 2 : 0;
}

GuildInfo GuildInfoOf(Request& request, int64_t guildUid, const Guild& guild) {
    const int64_t today = DayOf(request.now);
    int16_t todayCount = 0;
    int16_t yesterdayCount = 0;
    const std::vector<Entry<GuildMember>> members = MembersOf(request, guildUid);
    for (const auto& [scope, id, member] : members) {
        todayCount += member.attendedDay == today;
        // Someone who checked in on both days counts in both: with today 100, attendedDay 100 and
        // previousAttendedDay 99 add one to each count.
        yesterdayCount +=
            member.attendedDay == today - 1 || (member.attendedDay == today && member.previousAttendedDay == today - 1);
    }
    const std::optional<Profile> master = ProfileFor(request, guild.masterUid);
    return {.uid = guildUid,
            .level = guild.level,
            .name = guild.name,
            .guildMasterNickname = master ? master->nickname : "",
            .guildNotice = guild.notice,
            .guildProfile = guild.profile,
            .joinCheck = guild.joinCheck,
            .guildPoint = guild.points,
            .todayAttendanceCount = todayCount,
            .yesterdayAttendanceCount = yesterdayCount,
            .memberCount = static_cast<int16_t>(members.size()),
            .guildmark = guild.mark,
            .guildPointBossterTime = request.SecondsUntil(guild.pointBoosterEndsAt)};
}

GuildSearchInfo SearchInfoOf(Request& request, int64_t guildUid, const Guild& guild) {
    const std::optional<Profile> master = ProfileFor(request, guild.masterUid);
    return {.uid = guildUid,
            .level = guild.level,
            .joinCheck = guild.joinCheck,
            .name = guild.name,
            .guildMasterNickname = master ? master->nickname : "",
            .mark = guild.mark,
            .memberCount = static_cast<uint8_t>(MembersOf(request, guildUid).size()),
            .guildPoint = guild.points};
}

std::vector<GuildSearchInfo> SearchInfosOf(Request& request, const std::vector<Entry<Guild>>& guilds, size_t most) {
    std::vector<GuildSearchInfo> list;
    for (const auto& [scope, id, guild] : guilds) {
        if (list.size() == most) {
            break;
        }
        list.push_back(SearchInfoOf(request, id, guild));
    }
    return list;
}

GuildMemberInfo MemberInfoOf(Request& request, int64_t playerUid, const GuildMember& member) {
    const std::optional<Profile> profile = ProfileFor(request, playerUid);
    // Without a profile only the uid and the rank are known; the rest keeps its defaults.
    if (!profile) {
        return {.userUID = playerUid, .memberType = static_cast<uint8_t>(member.type)};
    }
    // A login time ahead of the clock counts as 0 seconds away. At 599 seconds the member still
    // shows as connected, at 600 no longer.
    const int64_t away = std::max<int64_t>(0, request.now - profile->lastLoginAt);
    return {.userUID = playerUid,
            .level = profile->level,
            .nickname = profile->nickname,
            .profileHeroTID = profile->profileHeroTID,
            .memberType = static_cast<uint8_t>(member.type),
            .lastLoginTime = away,
            .isAttendance = AttendanceOf(member, request.now),
            .logon = static_cast<uint8_t>(away < kOnlineSeconds),
            .guildBossDamage = member.bossDamage};
}

std::vector<GuildMemberInfo> MemberListOf(Request& request, int64_t guildUid) {
    std::vector<GuildMemberInfo> list;
    for (const auto& [scope, id, member] : MembersOf(request, guildUid)) {
        list.push_back(MemberInfoOf(request, id, member));
    }
    return list;
}

void EarnGuildPoints(Request& request, BattleType kind) {
    const auto earned = std::ranges::find(kBattlePoints, kind, &std::pair<BattleType, int64_t>::first);
    if (earned == std::end(kBattlePoints)) {
        return;
    }
    const std::optional<GuildPlace> membership = OwnPlace(request);
    if (!membership) {
        return;
    }
    // PlaceOf has just found this guild, so there is a value to take.
    Guild guild = *FindGuild(request, membership->guildUid);
    // An arena battle gives 3 points, or 6 while the booster runs; at the very second it ends the
    // ratio is 1 again.
    guild.points += earned->second * (guild.pointBoosterEndsAt > request.now ? kBoosterRatio : 1);
    SaveGuild(request, membership->guildUid, guild);
}

}  // namespace ff::server
