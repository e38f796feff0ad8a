// The keys of the tower and of the mine: one icon per key, lit while it is held, and the wait for the next one,
// hidden while the keys are full.
#pragma once

#include <span>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

void ShowKeys(std::span<const Handle<Sprite>> icons, Label& chargeTime, int32_t keys, int64_t secondsToNext);

}  // namespace ff
