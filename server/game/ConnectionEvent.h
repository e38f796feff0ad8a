// The connection-time event, which always runs on this server: the time a player has been connected today earns the
// rewards of the connection reward table at their thresholds, claimed from the lobby's board.
#pragma once

#include "server/game/Request.h"

namespace ff::server {

// Since the login or since midnight, whichever came later.
int32_t SecondsConnectedToday(const Account& account, int64_t now);

}  // namespace ff::server
