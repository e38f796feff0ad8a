// The effect that a hero's model wears, on the lobby's stands and on the hero's page, once the hero has been raised
// beyond its level limit. A battle marks its units by a rule of its own.
#pragma once

#include <optional>

#include "core/tables/EffectID.h"

namespace ff {

// None for a hero that has never been raised beyond its limit.
std::optional<EffectID> TranscendenceMark(int raises);

}  // namespace ff
