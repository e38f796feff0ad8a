// The queries for an account's state: the player's own at start-up, the keys of the modes, and other players' lobbies.
#include <algorithm>

#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Advert.h"
#include "net/protocol/messages/Battle.h"
#include "net/protocol/messages/Connection.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Item.h"
#include "net/protocol/messages/Shop.h"
#include "server/game/Views.h"

namespace ff::server {
namespace {

// What a visit shows of a player: the profile, which holds the heroes of the decks and what they wear, and the guild.
S2C_OtherUserInfo LobbyOf(Request& request, const std::optional<Profile>& profile) {
    if (!profile) {
        // An empty lobby, which the client shows as such.
        return {.pfHeroTID = -1};
    }
    std::string guildName;
    for (const auto& membership : request.shared.WithId(kGuildMembers, profile->uid)) {
        if (const std::optional<Guild> guild = request.shared.Find(kGuilds, kNoScope, membership.scope)) {
            guildName = guild->name;
        }
    }
    return {.level = profile->level,
            .nickname = profile->nickname,
            .selectDeck = profile->selectedDeck,
            .pfHeroTID = profile->profileHeroTID,
            .deckInfo = profile->decks,
            .heroInfoes = profile->heroes,
            .ItemInfoes = profile->items,
            .mgrInfo = profile->commander,
            .guildName = guildName};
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
    // The stand-in server's purchase event always runs, so the shop shows its banner.
    request.Push(S2C_BuyEvent{});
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
    request.Reply(LobbyOf(request, request.shared.FindProfile(message.userUID)));
}

// Answered with the same message as a visit by uid.
HANDLER(C2S_OtherUserInfoFromNickname) {
    request.Reply(LobbyOf(request, request.shared.FindProfileByNickname(message.nickname)));
}

}  // namespace ff::server
