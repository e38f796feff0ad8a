// The world boss, which pays for damage and ranks the season by it.
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Season.h"
#include "server/game/Battles.h"
#include "server/game/Seasons.h"

namespace ff::server {
namespace {

constexpr int32_t kWorldBossID = 90001;
// The battle screen counts a coin for each point of damage, up to this.
constexpr int64_t kMostWorldBossGold = 10'000;
// This is paid for every finished battle, whatever the damage.
constexpr int kWorldBossMileage = 5;
// More than any team deals in one battle: a report beyond it counts as this much.
constexpr int64_t kMostWorldBossDamage = 100'000'000;
constexpr int64_t kRankedShown = 50;

}  // namespace

HANDLER(C2S_WorldBossHeroID) {
    request.Reply(S2C_WorldBossHeroID{kWorldBossID});
}

HANDLER(C2S_BossBattleInfo) {
    // Catching up comes first, so that the points and the previous season's rank belong to the
    // season whose times are sent.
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
        // An entry whose player has no profile is skipped, so fewer than kRankedShown rows may go
        // out.
        if (const std::optional<Profile> profile = request.shared.FindProfile(entry.id)) {
            list.bossBattleRankList.push_back(
                {.level = profile->level, .point = entry.value.points, .nickName = profile->nickname});
        }
    }
    request.Reply(list);
}

HANDLER(C2S_GetBossBattleReward) {
    // The world boss shares this path with the arena; only the season passed in and the enum of
    // the answer differ.
    const auto [result, rubies] = TakeSeasonReward(request, kWorldBossSeason);
    request.Reply(S2C_GetBossBattleReward{GetBossBattleRewardResult{result}, rubies});
}

// The season is checked before the plays, so a player outside the season hears of that and not of
// missing plays. Neither refusal takes a play.
BattleStartResult StartWorldBoss(Request& request) {
    CatchUpSeason(request, kWorldBossSeason);
    if (!SeasonAt(kWorldBossSeasons, request.now).IsRunning()) {
        return kBattleStart_NotWorldBossSeason;
    }
    if (request.account.energy.worldBossPlays <= 0) {
        return kBattleStart_NotEnoughBossPP;
    }
    // The play is taken at the start and not at the outcome, so a battle that is never finished
    // has used it up.
    --request.account.energy.worldBossPlays;
    OpenBattleOf(request, eBattle_Boss);
    return kBattleStart_Success;
}

HANDLER(C2S_BossBattleEnd) {
    // Closing with the reported key comes before any payment, as in EndArena.
    CloseBattle(request, eBattle_Boss, message.key);
    // Gold and ranking points come from the same damage under different limits. Damage of
    // 2,500,000 pays 10,000 gold and 2,500,000 points; 300,000,000 pays the same gold and
    // 100,000,000 points; a negative report pays 0 of both. The gold limit also keeps the amount
    // within the 16 bits of the reply.
    const int64_t gold = std::clamp<int64_t>(message.damage, 0, kMostWorldBossGold);
    request.account.wallet.gold += gold;
    request.account.wallet.mileage += kWorldBossMileage;
    SeasonRecord& record = CatchUpSeason(request, kWorldBossSeason);
    record.points += std::clamp<int64_t>(message.damage, 0, kMostWorldBossDamage);
    // The points go to the ranking only after the damage is added, or the board would lag one
    // battle behind.
    PostPoints(request, kWorldBossSeason);
    request.Reply(S2C_BossBattleEnd{static_cast<int16_t>(gold)});
}

}  // namespace ff::server
