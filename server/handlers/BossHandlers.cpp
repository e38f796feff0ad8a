// The world boss, which pays for damage.
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Season.h"
#include "server/game/Battles.h"

namespace ff::server {
namespace {

constexpr int32_t kWorldBossID = 90001;
// The battle screen counts a coin for each point of damage, up to this.
constexpr int64_t kMostWorldBossGold = 10'000;
constexpr int kWorldBossMileage = 5;

}  // namespace

HANDLER(C2S_WorldBossHeroID) {
    request.Reply(S2C_WorldBossHeroID{kWorldBossID});
}

BattleStartResult StartWorldBoss(Request& request) {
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
    request.Reply(S2C_BossBattleEnd{static_cast<int16_t>(gold)});
}

}  // namespace ff::server
