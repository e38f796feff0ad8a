/*
 * Keeps one open battle per account: opening overwrites it under a fresh key, and closing checks
 * it, clears it and credits guild points. Award settles prizes separately, drawing random ones
 * before it grants them. The mine's ratio depends only on the weekday.
 */
#include "server/game/Battles.h"

#include "core/tables/RewardRows.h"
#include "server/game/Guilds.h"

namespace ff::server {

int64_t OpenBattleOf(Request& request, BattleType type, int32_t rowID) {
    request.account.battle = {.type = type, .rowID = rowID, .key = ++request.account.lastIssuedUid};
    return request.account.battle.key;
}

OpenBattle& RequireBattle(Request& request, BattleType type, std::optional<int64_t> key) {
    OpenBattle& battle = request.account.battle;
    if (battle.type != type || (key && *key != battle.key)) {
        throw BadRequest("that battle is not open");
    }
    return battle;
}

OpenBattle CloseBattle(Request& request, BattleType type, std::optional<int64_t> key) {
    // The check runs first, so a mismatch throws with the battle still open and no guild points
    // earned.
    OpenBattle closed = std::exchange(RequireBattle(request, type, key), {});
    EarnGuildPoints(request, type);
    return closed;
}

Reward Award(Request& request, PresentType sender, Reward reward) {
    using enum PresentItemType;
    const PresentItemData& kind = Require(request.tables.Find<PresentItemData>(reward.presentItemID));
    if (kind.Type == ePresent_RandomCard) {
        // The hero's ID goes where a currency has its amount. Drawing before Grant lets the mail
        // carry this very hero.
        reward = RewardOf(request.tables, ePresent_Hero, RandomHero(request, kind.GroupID).ID);
    } else if (kind.Type == ePresent_RandomItem) {
        reward = RewardOf(request.tables, ePresent_Item, RandomItem(request, kind.GroupID).ID);
    }
    if (Grant(request, reward).outcome != Granted::kGiven) {
        SendMail(request, sender, reward);
    }
    return reward;
}

uint8_t MiningEventRatio(int64_t now) {
    const uint8_t day = Weekday(now);
    return day == 0 || day == 6 ? 2 : 1;
}

}  // namespace ff::server
