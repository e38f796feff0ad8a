// Summoning a hero of the player's choice.
#include "net/protocol/messages/Hero.h"
#include "server/game/Rewards.h"

namespace ff::server {

HANDLER(C2S_SoulStoneGetHero) {
    // The offer and its hero are both looked up before any stones are spent. Room is checked
    // before Spend as well, so a full box costs nothing. Both refusals carry 0 in place of a
    // hero's id.
    const SoulStoneData& offer = Require(request.tables.Find<SoulStoneData>(message.soulStoneTableID));
    const Hero& hero = Require(request.tables.Find<Hero>(offer.HeroTableID));
    Account& account = request.account;
    if (account.IsHeroBoxFull()) {
        request.Reply(S2C_SoulStoneGetHero{kS2C_SoulStoneGetHero_FullHeroInven, 0});
    } else if (!Spend(account.wallet.soulStones, offer.NeedSoulStone)) {
        request.Reply(S2C_SoulStoneGetHero{kS2C_SoulStoneGetHero_NotEnoughSoulStone, 0});
    } else {
        account.AddHero(hero.ID);
        request.Reply(S2C_SoulStoneGetHero{kS2C_SoulStoneGetHero_Success, hero.ID});
    }
}

}  // namespace ff::server
