// Training the commander's three stats for gold or rubies, and its rebirth one level higher.
#include <algorithm>

#include "net/protocol/messages/Hero.h"
#include "server/game/Request.h"

namespace ff::server {
namespace {

// One way to pay for training: the purse it draws on, the price, the answer when the purse falls
// short, and the range of the gain.
struct Training {
    int64_t Wallet::*purse;
    int64_t price;
    ManagerEnchantResult refusal;
    // Points a stat gains, at most, before the cap.
    int fewest;
    int most;
};

// The message's type is the index here, 0 for gold and 1 for rubies, so the order is part of the
// protocol.
constexpr Training kTrainings[] = {
    {&Wallet::gold, ManagerInfoEnum::eManagerEnchantNeedGold, eManagerEnchantNotEnoughGold, 1, 3},
    {&Wallet::ruby, ManagerInfoEnum::eManagerEnchantNeedRuby, eManagerEnchantNotEnoughRuby, 2, 5},
};

// Each commander level raises the cap of all three stats by one.
int Cap(const ManagerInfo& commander) {
    return commander.level + ManagerInfoEnum::eManagerBaseMaxPoint;
}

// A single stat below the cap is enough to go on training, and holds back the rebirth.
bool IsAtCap(const ManagerInfo& commander) {
    const int cap = Cap(commander);
    return commander.attackPoint >= cap && commander.defencePoint >= cap && commander.hp >= cap;
}

// What the stat gained.
int16_t Train(int16_t& stat, int cap, const Training& training, Random& random) {
    // The old value is kept to work out the true gain. With a cap of 50, a stat of 48 and a draw
    // of 3, the stat stops at 50 and the gain is 2; a stat at its cap gains 0.
    const int before = stat;
    stat = static_cast<int16_t>(std::min(cap, before + random.Range(training.fewest, training.most + 1)));
    return static_cast<int16_t>(stat - before);
}

}  // namespace

HANDLER(C2S_ManagerEnchant) {
    if (message.type >= std::size(kTrainings)) {
        throw BadRequest("it names no currency");
    }
    const Training& training = kTrainings[message.type];
    ManagerInfo& commander = request.account.commander;
    // This stands before Spend, so a commander with nothing left to gain is not charged.
    if (IsAtCap(commander)) {
        request.Reply(S2C_ManagerEnchant{eManagerEnchantCant, 0, 0, 0});
        return;
    }
    if (!Spend(request.account.wallet.*training.purse, training.price)) {
        request.Reply(S2C_ManagerEnchant{training.refusal, 0, 0, 0});
        return;
    }
    const int cap = Cap(commander);
    // One payment trains all three stats, each with its own draw.
    const int16_t attack = Train(commander.attackPoint, cap, training, request.random);
    const int16_t defence = Train(commander.defencePoint, cap, training, request.random);
    const int16_t hp = Train(commander.hp, cap, training, request.random);
    request.Reply(S2C_ManagerEnchant{eManagerEnchantSuccess, attack, defence, hp});
}

HANDLER(C2S_ManagerLevelUp) {
    ManagerInfo& commander = request.account.commander;
    if (commander.level >= ManagerInfoEnum::eManagerMaxLevel) {
        request.Reply(S2C_ManagerLevelUp{eManagerLevelUpMax});
    } else if (!IsAtCap(commander)) {
        request.Reply(S2C_ManagerLevelUp{eManagerLevelUpNotRequied});
    } else {
        // The stats are kept, and the higher cap gives them room to be trained again.
        ++commander.level;
        request.Reply(S2C_ManagerLevelUp{eManagerLevelUpSuccess});
    }
}

}  // namespace ff::server
