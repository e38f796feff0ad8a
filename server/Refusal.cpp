/*
 * Makes, at compile time, a table with one reply builder per packet number, and picks the entry by
 * turning the request's name into its reply's name.
 */
#include "server/Refusal.h"

#include <array>
#include <string>
#include <type_traits>

#include "net/protocol/Messages.h"

namespace ff::server {
namespace {

using Refuser = CPacket (*)(int16_t result);

template <Message M>
CPacket RefusalOf(int16_t result) {
    M reply;
    bool isFirst = true;
    M::Fields(reply, [&](const char*, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        // Only the very first field is considered: when it is not a number, the result goes
        // nowhere.
        if constexpr (WireNumber<Field>) {
            if (isFirst) {
                field = static_cast<Field>(result);
            }
        }
        isFirst = false;
    });
    return Encode(reply);
}

constexpr auto kRefusers = [] {
    std::array<Refuser, kPacketTypeCount> refusers{};
#define MESSAGE(number, Name, ...) refusers[number] = &RefusalOf<Name>;
#include "net/protocol/catalogue/All.inc"
    return refusers;
}();

}  // namespace

CPacket Refusal(const CPacket& request, int16_t result) {
    // The first three characters give way to S2C, so a request and its reply must share the rest
    // of the name.
    const std::string name = "S2C" + std::string(PacketName(request.getType())).erase(0, 3);
    const PacketType type = FindPacketType(name).value_or(S2C_Ping::kType);
    CPacket reply = kRefusers[static_cast<size_t>(type)](result);
    reply.SetSequenceNumber(request.GetSequenceNumber());
    return reply;
}

}  // namespace ff::server
