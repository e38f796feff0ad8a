// The queries for an account's state: the player's own at start-up, the keys of the modes, and other players' lobbies.
#include <algorithm>

#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Item.h"
#include "server/game/Views.h"

namespace ff::server {
namespace {

S2C_OtherUserInfo LobbyOf(const Account& account) {
    const std::vector<CardInfo> team = account.Team(account.selectedDeck);
    return {.level = account.level,
            .nickname = account.nickname,
            .selectDeck = account.selectedDeck,
            .pfHeroTID = team.empty() ? -1 : team.front()._baseUID,
            .deckInfo = account.decks,
            .heroInfoes = account.heroes,
            .ItemInfoes = account.items,
            .mgrInfo = account.commander};
}

// The client's countdown of a key ends a moment before the server's: a key that is almost due is granted at once, so
// that the client never hears of a wait of 0 while keys are missing.
constexpr int64_t kKeyGraceSeconds = 2;

const Pool& GrantNearlyDueKey(Pool& keys, int64_t now) {
    if (keys.count < keys.max && keys.nextChargeAt != 0 && keys.SecondsToNext(now) < kKeyGraceSeconds) {
        keys.Recharge(std::max(now, keys.nextChargeAt));
    }
    return keys;
}

}  // namespace

// An answer would hide a busy indicator that some screen is showing.
HANDLER(C2S_Ping) {}
HANDLER(C2S_Ping2) {}

HANDLER(C2S_UserInfo) {
    request.account.membership.hasAskedForState = true;
    request.Reply(UserInfoOf(request.account, request.now));
    // The client has no request for these two.
    request.Push(CommanderOf(request.account));
    request.Push(S2C_OFWUID{request.account.uid});
}

HANDLER(C2S_CardDeckInfo) {
    request.Reply(DecksOf(request.account));
}

HANDLER(C2S_CardInvenInfo) {
    request.Reply(HeroesOf(request.account));
}

HANDLER(C2S_ItemInvenInfo) {
    request.Reply(ItemsOf(request.account));
}

HANDLER(C2S_TowerkeyInfo) {
    const Pool& keys = GrantNearlyDueKey(request.account.energy.towerKeys, request.now);
    request.Reply(S2C_TowerKeyInfo{keys.count, keys.SecondsToNext(request.now)});
}

HANDLER(C2S_MiningKeyInfo) {
    const Pool& keys = GrantNearlyDueKey(request.account.energy.miningKeys, request.now);
    request.Reply(S2C_MiningKeyInfo{keys.count, keys.SecondsToNext(request.now)});
}

HANDLER(C2S_DailyDungeonKeyInfo) {
    const auto keys = static_cast<uint8_t>(request.account.energy.dailyDungeonKeys);
    request.Reply(S2C_DailyDungeonKeyInfo{keys, Weekday(request.now)});
}

HANDLER(C2S_OtherUserInfo) {
    request.Reply(LobbyOf(Require(request.store.Find(message.userUID))));
}

HANDLER(C2S_OtherUserInfoFromNickname) {
    request.Reply(LobbyOf(Require(request.store.FindByNickname(message.nickname))));
}

}  // namespace ff::server
