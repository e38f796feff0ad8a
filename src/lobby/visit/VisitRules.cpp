/*
 * Picks the heroes for the stands by reading one party deck's entries from the deck record and
 * looking up the listed hero with each slot number.
 */
#include "lobby/visit/VisitRules.h"

#include <algorithm>

#include "core/inventory/CardInven.h"

namespace ff {
namespace {

constexpr int kPartyDecks = CardInven::kArenaDeck;

}  // namespace

DeckStandList DeckStands(int selectDeck, const CardDeckInfo& decks, const std::vector<CardInfoPtr>& heroes) {
    DeckStandList stands{};
    if (selectDeck < 0 || selectDeck >= kPartyDecks) {
        return stands;
    }
    for (size_t position = 0; position < stands.size(); ++position) {
        // The decks lie one after another, so with five stands deck 2 takes entries 10 to 14.
        const int16_t slot = decks._card[selectDeck * stands.size() + position];
        if (slot == CardInven::kEmptyPosition) {
            continue;
        }
        const auto hero = std::ranges::find(heroes, slot, [](const CardInfoPtr& listed) { return listed->_slot; });
        if (hero != heroes.end()) {
            stands[position] = *hero;
        }
    }
    return stands;
}

}  // namespace ff
