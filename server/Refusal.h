// The answer to a request that the server was told to refuse, without handling it: the whole reply that is named like
// the request, as the catalogue lays it out, with the result in its first field and zeros in all the others.
#pragma once

#include "net/protocol/CPacket.h"

namespace ff::server {

// Numbered like the request. A request whose name has no reply gets a ping, which the client passes over.
CPacket Refusal(const CPacket& request, int16_t result);

}  // namespace ff::server
