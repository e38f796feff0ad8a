/*
 * Builds the messages that show an account to its player, and picks which of them to send after a
 * change. Each builder reads the account and changes nothing. ChangedViews compares an earlier
 * state of the account with the present one, part by part, and encodes a whole message for each
 * part that differs. The mailbox is not among those parts, so it has to be asked for separately.
 */
#include "server/game/Views.h"
#include "net/protocol/messages/Account.h"
#include "net/protocol/messages/Friend.h"
#include "net/protocol/messages/Hero.h"
#include "net/protocol/messages/Item.h"

namespace ff::server {

// The two advert times go out as seconds remaining, 0 once ready, which is why the clock is
// needed. The two charge times are passed on as the account holds them.
S2C_UserInfo UserInfoOf(const Account& account, int64_t now) {
    const Energy& energy = account.energy;
    return {{._nickName = account.nickname,
             ._selectDeck = account.selectedDeck,
             ._gold = account.wallet.gold,
             ._ruby = account.wallet.ruby,
             ._topaz = account.wallet.topaz,
             ._level = account.level,
             ._exp = account.exp,
             ._pp = energy.pp.count,
             ._maxPP = energy.pp.max,
             ._chargePPTime = energy.pp.nextChargeAt,
             ._sp = energy.sp.count,
             ._maxSP = energy.sp.max,
             ._chargeSPTime = energy.sp.nextChargeAt,
             ._dayRubyTime = std::max<int64_t>(0, account.perks.keyAdvertReadyAt - now),
             ._missionClearIndex = account.progress.clearedStage,
             ._towerClearIndex = account.progress.clearedFloor,
             ._gReward = account.perks.reviewRewardTaken,
             ._itemAwakeStone = account.wallet.awakeStones,
             ._adRubyTime = std::max<int64_t>(0, account.perks.rubyAdvertReadyAt - now),
             ._soulStone = account.wallet.soulStones}};
}

S2C_CardDeckInfo DecksOf(const Account& account) {
    return {account.decks};
}

S2C_CardInvenInfo HeroesOf(const Account& account) {
    return {account.heroCapacity, account.heroes};
}

S2C_ItemInvenInfo ItemsOf(const Account& account) {
    return {account.itemCapacity, account.items};
}

S2C_ManagerInfo CommanderOf(const Account& account) {
    const ManagerInfo& commander = account.commander;
    return {commander.level, commander.attackPoint, commander.defencePoint, commander.hp};
}

S2C_GetPresentList MailboxOf(const Account& account, int64_t now) {
    // What fits in one message; the rest appears as these are taken.
    constexpr size_t kMostShown = 1000;
    S2C_GetPresentList mailbox;
    for (const Mail& mail : account.mail) {
        // Expired mail does not use up the limit: of 1200 mails with 300 expired, the other 900
        // are all shown. With more than 1000 live ones, the first 1000 in stored order are.
        if (!mail.HasExpired(now) && mailbox.presentList.size() < kMostShown) {
            mailbox.presentList.push_back({.presentUID = mail.uid,
                                           .presentItemID = mail.presentItemID,
                                           .presentType = mail.sender,
                                           .count = mail.count,
                                           .deleteTime = mail.expiresAt,
                                           .deleteTimeCount = mail.expiresAt == kNever ? 0 : mail.expiresAt - now});
        }
    }
    return mailbox;
}

Packets ChangedViews(const Account* before, const Account& after, int64_t now) {
    Packets views;
    // Both sides are built with the same `now`, so the passing of time alone is no difference.
    // Comparing the messages instead of the accounts also keeps changes that the client is not
    // shown from sending one.
    if (!before || UserInfoOf(*before, now).userInfo != UserInfoOf(after, now).userInfo) {
        views.push_back(Encode(UserInfoOf(after, now)));
    }
    // Decks go before heroes, because the client sorts its heroes by them.
    if (!before || before->decks != after.decks) {
        views.push_back(Encode(DecksOf(after)));
    }
    // List and capacity travel in one message, so a change to either sends both. A larger box with
    // the same heroes still has to reach the client.
    if (!before || before->heroes != after.heroes || before->heroCapacity != after.heroCapacity) {
        views.push_back(Encode(HeroesOf(after)));
    }
    if (!before || before->items != after.items || before->itemCapacity != after.itemCapacity) {
        views.push_back(Encode(ItemsOf(after)));
    }
    if (!before || before->commander != after.commander) {
        views.push_back(Encode(CommanderOf(after)));
    }
    // Empty when nothing that these views show has changed.
    return views;
}

}  // namespace ff::server
