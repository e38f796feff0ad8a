// What a visit to another player's lobby shows, from the server's reply alone: who stands on the five stands. The
// player's heroes are shown in the growth pages' order, highest grade first (CardGradeUpSort, HeroMaterials.h).
#pragma once

#include <array>
#include <vector>

#include "core/inventory/OwnedRecords.h"
#include "core/util/Constants.h"

namespace ff {

using DeckStandList = std::array<CardInfoPtr, ClientConst::kMaxPartyCharacter>;

// The heroes of party deck `selectDeck`, by position. A number that is no party deck, an empty entry, or one that
// names no listed hero, leaves its stands empty.
DeckStandList DeckStands(int selectDeck, const CardDeckInfo& decks, const std::vector<CardInfoPtr>& heroes);

}  // namespace ff
