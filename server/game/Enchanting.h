// The rolls of an enchant, for heroes and items alike. A try that fails keeps the material's points, and a full gauge
// is a level all the same.
#pragma once

#include <cstdint>

#include "core/tables/EnchantRules.h"
#include "server/game/Request.h"

namespace ff::server {

// True with that chance, in per cent.
bool Rolls(Request& request, float ratePercent);

// Raises `enchant` by one and empties the gauge on success; otherwise adds the material's points to it.
bool EnchantWithPoints(Request& request, EnchantWorth worth, uint8_t& enchant, uint8_t& points);

}  // namespace ff::server
