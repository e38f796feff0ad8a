/*
 * Decides an enchant by one roll, with a gauge that fills on failures until it forces a success.
 */
#include "server/game/Enchanting.h"

namespace ff::server {

bool Rolls(Request& request, float ratePercent) {
    return request.random.Fraction() * 100.0f < ratePercent;
}

bool EnchantWithPoints(Request& request, EnchantWorth worth, uint8_t& enchant, uint8_t& points) {
    const bool success = Rolls(request, worth.ratePercent) || points + worth.points >= kFullEnchantPoints;
    if (success) {
        ++enchant;
        points = 0;
    } else {
        // The sum is below kFullEnchantPoints here, or the try would have succeeded.
        points = static_cast<uint8_t>(points + worth.points);
    }
    return success;
}

}  // namespace ff::server
