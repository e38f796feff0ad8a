// The guild boss. Each guild has one, which its members wear down together and which returns each day; the guilds
// that fell it soonest rank first. Simulated members strike beside the player, and guilds of simulated players fell
// theirs at a fixed hour. A player without a guild keeps a boss of their own, as a guild of one.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/tables/RewardRows.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Guild.h"
#include "server/game/Battles.h"
#include "server/game/Guilds.h"

namespace ff::server {
namespace {

constexpr int32_t kGuildBossID = 90002;
constexpr float kGrowthSteps = 54.0f;
// A player without a guild is always first among those who fought alone.
constexpr int32_t kLoneRank = 1;
constexpr int kRankedGuilds = 10;
// The ranking shows at least this many places, empty ones too.
constexpr size_t kShownPlaces = 3;
// Simulated guilds fell their boss this long after it appears, and a little later for each guild after the first.
constexpr int64_t kSimulatedClearSeconds = 2 * 3600;
constexpr int64_t kSimulatedClearStep = 47 * 60;
// One report in this many brings a hit from a simulated member.
constexpr int kSimulatedHitOdds = 2;
constexpr int kSimulatedHitLeast = 300;
constexpr int kSimulatedHitMost = 1500;

// What the client works out for the boss's level and enchantment, within what a 32-bit number holds.
int32_t FullHp(const Request& request) {
    const Hero& boss = Require(request.tables.Find<Hero>(kGuildBossID));
    const float perStep = 1.03f + static_cast<float>(boss.Grade - 1) * 0.01f;
    const double growth = std::pow(perStep, kGrowthSteps);
    const double hp = std::trunc(growth * boss.MaxHP);
    return static_cast<int32_t>(std::clamp(hp, 1.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

int64_t DayStart(int64_t now) {
    return DayOf(now) * kSecondsPerDay;
}

// Today's boss of the guild. A new day brings a new one, and the members' damage starts again.
GuildBoss TodaysBoss(Request& request, int64_t guildUid) {
    std::optional<GuildBoss> boss = request.shared.Find(kGuildBosses, kNoScope, guildUid);
    if (boss && boss->day == DayOf(request.now)) {
        return *boss;
    }
    for (auto [scope, id, member] : MembersOf(request, guildUid)) {
        member.bossDamage = 0;
        SaveMember(request, guildUid, id, member);
    }
    const GuildBoss fresh{.day = DayOf(request.now)};
    request.shared.Put(kGuildBosses, kNoScope, guildUid, fresh);
    return fresh;
}

// Only a guild of simulated players fells its boss by itself.
bool IsAllSimulated(Request& request, int64_t guildUid) {
    return std::ranges::all_of(MembersOf(request, guildUid), [&](const Entry<GuildMember>& member) {
        const std::optional<Profile> profile = request.shared.FindProfile(member.id);
        return profile && profile->simulated;
    });
}

void SettleSimulatedBosses(Request& request) {
    for (const auto& guild : request.shared.List(kGuilds, kNoScope)) {
        const int64_t guildUid = guild.id;
        if (!IsAllSimulated(request, guildUid)) {
            continue;
        }
        GuildBoss boss = TodaysBoss(request, guildUid);
        const int64_t felledAt = DayStart(request.now) + kSimulatedClearSeconds + guildUid * kSimulatedClearStep;
        if (boss.clearedAt == 0 && request.now >= felledAt) {
            boss.damage = FullHp(request);
            boss.clearedAt = felledAt;
            request.shared.Put(kGuildBosses, kNoScope, guildUid, boss);
        }
    }
}

struct Felled {
    int64_t guildUid;
    Guild guild;
    int64_t clearedAt;
};

// Today's felled bosses, soonest first.
std::vector<Felled> TodaysRanking(Request& request) {
    SettleSimulatedBosses(request);
    std::vector<Felled> felled;
    for (const auto& [scope, guildUid, boss] : request.shared.List(kGuildBosses, kNoScope)) {
        const std::optional<Guild> guild = FindGuild(request, guildUid);
        if (guild && boss.day == DayOf(request.now) && boss.clearedAt != 0) {
            felled.push_back({guildUid, *guild, boss.clearedAt});
        }
    }
    std::ranges::sort(felled, [](const Felled& a, const Felled& b) {
        return a.clearedAt != b.clearedAt ? a.clearedAt < b.clearedAt : a.guildUid < b.guildUid;
    });
    return felled;
}

// From 0; -1 while the guild has not felled today's boss.
int32_t RankOf(Request& request, int64_t guildUid) {
    const std::vector<Felled> ranking = TodaysRanking(request);
    const auto place = std::ranges::find(ranking, guildUid, &Felled::guildUid);
    return place == ranking.end() ? -1 : static_cast<int32_t>(place - ranking.begin());
}

int32_t HpLeft(Request& request) {
    const int32_t full = FullHp(request);
    if (const std::optional<GuildPlace> place = OwnPlace(request)) {
        return std::max(0, full - TodaysBoss(request, place->guildUid).damage);
    }
    return std::max(0, full - request.account.progress.guildBossDamage);
}

void MailReward(Request& request, int32_t rank) {
    const GuildBossRewardData& row = Require(request.tables.FindIf<GuildBossRewardData>(
        [rank](const auto& row) { return row.RankMin <= rank && (row.RankMax == -1 || rank <= row.RankMax); }));
    SendMail(request, ePresent_GuildBossReward, {row.PresentItemID_1, row.PresentItemCount_1});
    SendMail(request, ePresent_GuildBossReward, {row.PresentItemID_2, row.PresentItemCount_2});
}

// Takes up to the hit points left, and gives the rank from 1 when the hit fells the boss.
std::optional<int32_t> Strike(Request& request, int64_t strikerUid, int32_t damage) {
    const std::optional<GuildPlace> place = OwnPlace(request);
    if (!place) {
        request.account.progress.guildBossDamage += damage;
        return HpLeft(request) == 0 ? std::optional(kLoneRank) : std::nullopt;
    }
    GuildBoss boss = TodaysBoss(request, place->guildUid);
    boss.damage += damage;
    const bool felled = boss.damage >= FullHp(request);
    if (felled) {
        boss.clearedAt = request.now;
    }
    request.shared.Put(kGuildBosses, kNoScope, place->guildUid, boss);
    if (std::optional<GuildMember> member = request.shared.Find(kGuildMembers, place->guildUid, strikerUid)) {
        member->bossDamage += damage;
        SaveMember(request, place->guildUid, strikerUid, *member);
    }
    return felled ? std::optional(RankOf(request, place->guildUid) + 1) : std::nullopt;
}

void Fell(Request& request, int32_t rank) {
    MailReward(request, rank);
    request.Push(S2C_GuildBossBattleEnd{kGuildBossBattleEnd_Clear, rank});
}

// Now and then a simulated member of the guild lands a hit too.
void SimulatedHit(Request& request) {
    const std::optional<GuildPlace> place = OwnPlace(request);
    if (!place || request.random.Range(0, kSimulatedHitOdds) != 0) {
        return;
    }
    std::vector<Profile> others;
    for (const auto& member : MembersOf(request, place->guildUid)) {
        if (std::optional<Profile> profile = request.shared.FindProfile(member.id); profile && profile->simulated) {
            others.push_back(std::move(*profile));
        }
    }
    const int32_t hp = HpLeft(request);
    if (others.empty() || hp == 0) {
        return;
    }
    const Profile& striker = others[request.random.Range(0, static_cast<int>(others.size()))];
    const int32_t damage = std::min(hp, request.random.Range(kSimulatedHitLeast, kSimulatedHitMost + 1));
    const std::optional<int32_t> rank = Strike(request, striker.uid, damage);
    request.Push(S2C_GuildBossBattleAddDamage{striker.nickname, striker.profileHeroTID, damage, hp - damage});
    if (rank) {
        Fell(request, *rank);
    }
}

}  // namespace

HANDLER(C2S_GuildBossInfo) {
    const std::optional<GuildPlace> place = OwnPlace(request);
    if (!place) {
        request.Reply(S2C_GuildBossInfo{kGuildBossInfo_NonGuildMember});
        return;
    }
    const int32_t rank = RankOf(request, place->guildUid);
    const GuildBoss boss = TodaysBoss(request, place->guildUid);
    const auto untilTomorrow = static_cast<int32_t>(DayStart(request.now) + kSecondsPerDay - request.now);
    request.Reply(S2C_GuildBossInfo{kGuildBossInfo_Success,
                                    {.rank = rank,
                                     .hp = HpLeft(request),
                                     .waitTime = untilTomorrow,
                                     .state = boss.clearedAt != 0 ? kGuildBossState_Dead : kGuildBossState_Live}});
}

HANDLER(C2S_GuildBossRank) {
    S2C_GuildBossRank reply;
    for (const Felled& felled : TodaysRanking(request)) {
        if (reply.rankList.size() == kRankedGuilds) {
            break;
        }
        reply.rankList.push_back({.uid = felled.guildUid,
                                  .level = felled.guild.level,
                                  .joinCheck = felled.guild.joinCheck,
                                  .name = felled.guild.name,
                                  .mark = felled.guild.mark,
                                  .guildClearTime = static_cast<int32_t>(felled.clearedAt - DayStart(request.now))});
    }
    while (reply.rankList.size() < kShownPlaces) {
        reply.rankList.push_back({.uid = -1});
    }
    request.Reply(reply);
}

HANDLER(C2S_GuildBossBattleStart) {
    const int32_t hp = HpLeft(request);
    if (hp <= 0) {
        request.Reply(S2C_GuildBossBattleStart{kGuildBossBattleStart_Dead, 0});
        return;
    }
    OpenBattleOf(request, eBattle_GuildBoss, static_cast<int32_t>(DayOf(request.now)));
    request.Reply(S2C_GuildBossBattleStart{kGuildBossBattleStart_Success, hp});
}

// A battle that began on the day before has lost its boss: it escaped at midnight.
HANDLER(C2S_GuildBossBattleAddDamage) {
    const OpenBattle& battle = RequireBattle(request, eBattle_GuildBoss);
    if (battle.rowID != DayOf(request.now)) {
        request.Push(S2C_GuildBossBattleEnd{kGuildBossBattleEnd_NotSeasonOn, -1});
        return;
    }
    const int32_t hp = HpLeft(request);
    if (hp <= 0) {
        return;
    }
    const int32_t damage = std::clamp(message.damage, 0, hp);
    const std::optional<int32_t> rank = Strike(request, request.account.uid, damage);
    request.Push(S2C_GuildBossBattleAddDamage{request.account.nickname, message.heroTID, damage, hp - damage});
    if (rank) {
        Fell(request, *rank);
        return;
    }
    SimulatedHit(request);
}

// The client's count can run ahead of the reports: they drop fractions and follow-up hits, and one can be lost.
void FellGuildBoss(Request& request) {
    CloseBattle(request, eBattle_GuildBoss);
    if (const int32_t hp = HpLeft(request); hp > 0) {
        if (const std::optional<int32_t> rank = Strike(request, request.account.uid, hp)) {
            MailReward(request, *rank);
        }
    }
    request.Reply(S2C_StepClear{});
}

}  // namespace ff::server
