// The world boss, which pays for damage and ranks the season by it, and the guild boss. Until there are guilds each
// player is a guild of one, whose boss returns every day.
#include <cmath>

#include "core/tables/RewardRows.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Guild.h"
#include "net/protocol/messages/Season.h"
#include "server/game/Battles.h"
#include "server/game/Seasons.h"

namespace ff::server {
namespace {

constexpr int32_t kWorldBossID = 90001;
// The battle screen counts a coin for each point of damage, up to this.
constexpr int64_t kMostWorldBossGold = 10'000;
constexpr int kWorldBossMileage = 5;
// More than any team deals in one battle: a report beyond it counts as this much.
constexpr int64_t kMostWorldBossDamage = 100'000'000;
constexpr int64_t kRankedShown = 50;

constexpr int32_t kGuildBossID = 90002;
constexpr double kGuildBossGrowthSteps = 54;
constexpr int32_t kGuildRank = 1;

// The full HP is what the client works out for the boss's level and enchantment.
int32_t GuildBossHp(const Request& request) {
    const Hero& boss = Require(request.tables.Find<Hero>(kGuildBossID));
    const float perStep = 1.03f + static_cast<float>(boss.Grade - 1) * 0.01f;
    const double growth = static_cast<float>(std::pow(perStep, kGuildBossGrowthSteps));
    return static_cast<int32_t>(growth * boss.MaxHP) - request.account.progress.guildBossDamage;
}

void MailGuildBossReward(Request& request) {
    const GuildBossRewardData& row = Require(request.tables.FindIf<GuildBossRewardData>(
        [](const GuildBossRewardData& row) { return row.RankMin == kGuildRank; }));
    SendMail(request, ePresent_GuildBossReward, {row.PresentItemID_1, row.PresentItemCount_1});
    SendMail(request, ePresent_GuildBossReward, {row.PresentItemID_2, row.PresentItemCount_2});
}

}  // namespace

HANDLER(C2S_WorldBossHeroID) {
    request.Reply(S2C_WorldBossHeroID{kWorldBossID});
}

HANDLER(C2S_BossBattleInfo) {
    const SeasonRecord& record = CatchUpSeason(request, kWorldBossSeason);
    const SeasonTimes times = SeasonAt(kWorldBossSeasons, request.now);
    const int32_t rank = RankOf(request, kWorldBossBoard, request.account.uid);
    const int32_t count = CountOf(request, kWorldBossBoard);
    request.Reply(S2C_BossBattleInfo{.point = record.points,
                                     .playPoint = static_cast<int16_t>(request.account.energy.worldBossPlays),
                                     .curSeasonUserCount = count,
                                     .curSeasonRank = rank,
                                     .curSeasonRankAvr = TopPercent(rank, count),
                                     .preSeasonRank = record.preSeasonRank,
                                     .preSeasonRankAvr = record.preSeasonRankAvr,
                                     .getPreSeason = static_cast<uint8_t>(record.rewardTaken ? 1 : 0),
                                     .startTime = times.startTime,
                                     .endTime = times.endTime,
                                     .bossHeroID = kWorldBossID});
}

HANDLER(C2S_BossBattleRankList) {
    S2C_BossBattleRankList list;
    for (const Entry<RankingRow>& entry : request.shared.List(kRankings, kWorldBossBoard, kRankedShown)) {
        if (const std::optional<Profile> profile = request.shared.FindProfile(entry.id)) {
            list.bossBattleRankList.push_back(
                {.level = profile->level, .point = entry.value.points, .nickName = profile->nickname});
        }
    }
    request.Reply(list);
}

HANDLER(C2S_GetBossBattleReward) {
    const auto [result, rubies] = TakeSeasonReward(request, kWorldBossSeason);
    request.Reply(S2C_GetBossBattleReward{GetBossBattleRewardResult{result}, rubies});
}

BattleStartResult StartWorldBoss(Request& request) {
    CatchUpSeason(request, kWorldBossSeason);
    if (!SeasonAt(kWorldBossSeasons, request.now).IsRunning()) {
        return kBattleStart_NotWorldBossSeason;
    }
    if (request.account.energy.worldBossPlays <= 0) {
        return kBattleStart_NotEnoughBossPP;
    }
    --request.account.energy.worldBossPlays;
    OpenBattleOf(request, eBattle_Boss);
    return kBattleStart_Success;
}

HANDLER(C2S_BossBattleEnd) {
    CloseBattle(request, eBattle_Boss, message.key);
    const int64_t gold = std::clamp<int64_t>(message.damage, 0, kMostWorldBossGold);
    request.account.wallet.gold += gold;
    request.account.wallet.mileage += kWorldBossMileage;
    SeasonRecord& record = CatchUpSeason(request, kWorldBossSeason);
    record.points += std::clamp<int64_t>(message.damage, 0, kMostWorldBossDamage);
    PostPoints(request, kWorldBossSeason);
    request.Reply(S2C_BossBattleEnd{static_cast<int16_t>(gold)});
}

HANDLER(C2S_GuildBossBattleStart) {
    const int32_t hp = GuildBossHp(request);
    if (hp <= 0) {
        request.Reply(S2C_GuildBossBattleStart{kGuildBossBattleStart_Dead, 0});
        return;
    }
    OpenBattleOf(request, eBattle_GuildBoss);
    request.Reply(S2C_GuildBossBattleStart{kGuildBossBattleStart_Success, hp});
}

HANDLER(C2S_GuildBossBattleAddDamage) {
    RequireBattle(request, eBattle_GuildBoss);
    const int32_t hp = GuildBossHp(request);
    if (hp <= 0) {
        return;
    }
    const int32_t damage = std::clamp(message.damage, 0, hp);
    request.account.progress.guildBossDamage += damage;
    request.Push(S2C_GuildBossBattleAddDamage{request.account.nickname, message.heroTID, damage, hp - damage});
    if (damage == hp) {
        MailGuildBossReward(request);
        request.Push(S2C_GuildBossBattleEnd{kGuildBossBattleEnd_Clear, kGuildRank});
    }
}

// The client's count can run ahead of the reports: they drop fractions and follow-up hits, and one can be lost.
void FellGuildBoss(Request& request) {
    CloseBattle(request, eBattle_GuildBoss);
    if (const int32_t hp = GuildBossHp(request); hp > 0) {
        request.account.progress.guildBossDamage += hp;
        MailGuildBossReward(request);
    }
    request.Reply(S2C_StepClear{});
}

}  // namespace ff::server
