// The party decks, locking and resolving heroes, and the size of the hero box.
#include <algorithm>
#include <span>

#include "core/tables/Formulas.h"
#include "core/tables/GlobalRows.h"
#include "net/protocol/messages/Hero.h"
#include "server/game/Rewards.h"

namespace ff::server {
namespace {

// Edits the party decks and the hero box directly in the account. Decks hold hero slot numbers in
// one flat array, and PartyDeck hands out a window on it, so changes through the window are
// changes to the account. Resolving and extending the box test every refusal before anything is
// removed or paid out.
constexpr int32_t kSoulStonesPerResolve = 300;

// The arena deck has rules, and a request, of its own.
std::span<int16_t> PartyDeck(Account& account, int deck) {
    if (deck < 0 || deck >= kArenaDeck) {
        throw BadRequest("it names no party deck");
    }
    // Decks lie one after another, so deck 2 starts at 2 * kDeckSize.
    return std::span(account.decks._card).subspan(deck * kDeckSize, kDeckSize);
}

// The order picks the answer: a locked hero in a deck is reported as InTeam, and Lock comes last.
HeroResolveResult CheckResolve(Request& request, int slot) {
    const CardInfo* hero = request.account.FindHero(slot);
    if (!hero) {
        return kHeroResolveResult_NotFoundHero;
    }
    if (request.account.IsInAnyDeck(slot)) {
        return kHeroResolveResult_InTeam;
    }
    if (Require(request.tables.Find<Hero>(hero->_baseUID)).Grade < CardInfoEnum::eMaxGrade) {
        return kHeroResolveResult_NotGrade;
    }
    return hero->_isLock ? kHeroResolveResult_Lock : kHeroResolveResult_Success;
}

}  // namespace

// A hero from the same deck changes places with whoever stood there; one from outside replaces them.
HANDLER(C2S_SetDeck) {
    const int16_t hero = Require(request.account.FindHero(message.slot))._slot;
    const int entry = message.targetDeckSlot;
    // Negative entries need their own case: integer division rounds towards zero, so a small one
    // such as -1 would land in deck 0.
    const std::span<int16_t> deck = PartyDeck(request.account, entry < 0 ? -1 : entry / kDeckSize);
    const int16_t replaced = deck[entry % kDeckSize];
    // Has to run before the hero is written to its new place. Moving 7 to the front of 3, 5, 7
    // first gives 3, 5, 3 and then 7, 5, 3; a hero from outside matches nothing here.
    std::ranges::replace(deck, hero, replaced);
    deck[entry % kDeckSize] = hero;
    request.Reply(S2C_SetDeck{replaced == hero ? eAlreadySetCard : eSetDeckSuccess});
}

HANDLER(C2S_ReleaseDeck) {
    std::ranges::replace(PartyDeck(request.account, request.account.selectedDeck), message.cardSlot, kNoHero);
    request.Reply(S2C_ReleaseDeck{});
}

HANDLER(C2S_SelectDeck) {
    if (message.index >= 0 && message.index < kArenaDeck) {
        // An index outside the party decks changes nothing, and the reply names the deck still
        // selected.
        request.account.selectedDeck = message.index;
    }
    request.Reply(S2C_SelectDeck{request.account.selectedDeck});
}

HANDLER(C2S_HeroLock) {
    CardInfo& hero = Require(request.account.FindHero(message.slot));
    hero._isLock = !hero._isLock;
    request.Reply(S2C_HeroLock{hero._isLock});
}

HANDLER(C2S_HeroResolve) {
    const HeroResolveResult result = CheckResolve(request, message.slot);
    if (result == kHeroResolveResult_Success) {
        request.account.RemoveHero(message.slot);
        const Reward stones = RewardOf(request.tables, PresentItemType::ePresent_Soulstone, kSoulStonesPerResolve);
        SendMail(request, ePresent_HeroResolve, stones, kNever);
    }
    request.Reply(S2C_HeroResolve{result});
}

HANDLER(C2S_CardInvenExtend) {
    Account& account = request.account;
    CardInvenExtendResult result = eCardInvenExtendSuccess;
    if (account.heroCapacity >= MaxEnum::eMaxCardInven) {
        result = eCardInvenExtendIsMax;
    } else if (!Spend(account.wallet.gold, BoxExtensionCost(account.heroCapacity))) {
        // The price follows the present capacity, and a full-size box is refused before any gold
        // is spent.
        result = eCardInvenExtendGoldless;
    } else {
        ++account.heroCapacity;
    }
    request.Reply(S2C_CardInvenExtend{result, account.heroCapacity});
}

}  // namespace ff::server
