// What the guild handlers share: a player's membership, the records as the client sees them, the limits of a guild
// and the points that battles earn it.
#pragma once

#include "net/protocol/BattleType.h"
#include "net/protocol/SocialRecords.h"
#include "server/game/Request.h"

namespace ff::server {

// The requests that one player may have waiting at once.
inline constexpr int kMaxWaitingRequests = 5;

inline constexpr int64_t kGuildPrice = 50'000;
inline constexpr uint8_t kGuildFoundingLevel = 5;
inline constexpr int64_t kBoosterPrice = 100;
inline constexpr int64_t kBoosterSeconds = 24 * 60 * 60;
// A simulated master looks at the requests this long after they were made.
inline constexpr int64_t kSimulatedApprovalSeconds = 10 * 60;
// A member seen this recently counts as connected.
inline constexpr int64_t kOnlineSeconds = 10 * 60;

struct GuildPlace {
    int64_t guildUid;
    GuildMember member;
};

std::optional<GuildPlace> PlaceOf(Request& request, int64_t playerUid);
// The asking player's own membership, or none when the player is in no guild.
std::optional<GuildPlace> OwnPlace(Request& request);
// The master and the sub-masters.
bool IsManager(GuildMemberType type);
std::optional<Guild> FindGuild(Request& request, int64_t guildUid);
// Writes the guild with its points as its order, so that the ranking lists it.
void SaveGuild(Request& request, int64_t guildUid, const Guild& guild);
void SaveMember(Request& request, int64_t guildUid, int64_t playerUid, const GuildMember& member);

bool IsGuildBossTime(int64_t now);
int64_t DayOf(int64_t now);

std::vector<Entry<GuildMember>> MembersOf(Request& request, int64_t guildUid);
// Removes the player's requests to every guild.
void WithdrawRequests(Request& request, int64_t playerUid);
// Makes the player a normal member, as of now.
void AddMember(Request& request, int64_t guildUid, int64_t playerUid);

// The nickname and level of the player who asks come from the account, the rest from the profiles.
std::optional<Profile> ProfileFor(Request& request, int64_t playerUid);

GuildInfo GuildInfoOf(Request& request, int64_t guildUid, const Guild& guild);
GuildSearchInfo SearchInfoOf(Request& request, int64_t guildUid, const Guild& guild);
// The first of the guilds, at most that many, in their order.
std::vector<GuildSearchInfo> SearchInfosOf(Request& request, const std::vector<Entry<Guild>>& guilds, size_t most);
GuildMemberInfo MemberInfoOf(Request& request, int64_t playerUid, const GuildMember& member);
std::vector<GuildMemberInfo> MemberListOf(Request& request, int64_t guildUid);

// 0 on a day on which the member has not checked in, 1 once checked in, 2 on the day of joining.
uint8_t AttendanceOf(const GuildMember& member, int64_t now);

// What a battle of that kind earns the player's guild, twice as much while its booster runs.
void EarnGuildPoints(Request& request, BattleType kind);

}  // namespace ff::server
