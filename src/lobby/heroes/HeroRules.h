// What may be done with an owned hero. Each refusal is the text that tells the player why, or none when nothing stands
// in the way.
#pragma once

#include <optional>
#include <string>

#include "core/tables/HeroRows.h"
#include "net/protocol/AccountRecords.h"

namespace ff {

using Refusal = std::optional<std::string>;

Refusal EnchantRefusal(const CardInfo& info);
Refusal CombinationRefusal(const CardInfo& info, const Hero& hero);
Refusal UltimateEnchantRefusal(const CardInfo& info);
Refusal SellRefusal(const CardInfo& info);

int LevelLimit(const CardInfo& info);
bool CanRaiseLevelLimit(const CardInfo& info, const Hero& hero);

// The share of the current level that is done; 0 where the level table has no amount for it.
float ExpFraction(const CardInfo& info);

}  // namespace ff
