// The five stands of the lobby scene ("Lobby_CH01" to "Lobby_CH05"), on which the heroes of a deck are shown: the
// player's own in the main lobby, and another player's on a visit.
#pragma once

#include <cstddef>

#include "core/tables/HeroRows.h"
#include "engine/scene/Object.h"

namespace ff {

// The hero's model on the stand of that deck position, with its aura for `beyond` level-limit raises. Null when the
// stand is not in the scene or the model is missing.
Object* StandHero(const Hero& hero, int beyond, size_t position);

}  // namespace ff
