/*
 * Stamps a request's single reply with its sequence number, and keeps the map in which FindHandler
 * looks up what the HANDLER macro registered.
 */
#include "server/game/Request.h"

#include <fmt/core.h>

namespace ff::server {
namespace {

// Filled before main, and only read afterwards.
std::map<PacketType, Handler>& Handlers() {
    // Built on first use, because registration runs in the static initialisers of other files,
    // whose order is not fixed.
    static std::map<PacketType, Handler> handlers;
    return handlers;
}

}  // namespace

void Request::AddReply(CPacket packet) {
    if (std::exchange(_hasReplied, true)) {
        throw std::logic_error("a handler replied twice");
    }
    packet.SetSequenceNumber(_sequenceNumber);
    _answer.push_back(std::move(packet));
}

Handler FindHandler(PacketType type) {
    const auto found = Handlers().find(type);
    return found == Handlers().end() ? nullptr : found->second;
}

bool RegisterHandler(PacketType type, Handler handler) {
    // emplace keeps the first handler and reports the duplicate, which throws.
    if (!Handlers().emplace(type, handler).second) {
        throw std::logic_error(fmt::format("{} has two handlers", PacketName(type)));
    }
    return true;
}

}  // namespace ff::server
