/*
 * Takes a player's connected time today from the clock and the last login, with no running
 * counter.
 */
#include "server/game/ConnectionEvent.h"

#include <algorithm>

namespace ff::server {

int32_t SecondsConnectedToday(const Account& account, int64_t now) {
    const int64_t since = std::max(account.membership.lastLoginAt, now - now % kSecondsPerDay);
    return static_cast<int32_t>(std::clamp<int64_t>(now - since, 0, kSecondsPerDay));
}

}  // namespace ff::server
