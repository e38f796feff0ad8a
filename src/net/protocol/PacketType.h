// The type of a message, and its name. The enumeration is declared here without its members, so that a new message
// rebuilds only what uses it; net/protocol/PacketNumbers.h gives the members, for the few who name a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ff {

struct ServerVersion {
    static constexpr int32_t kNetProtocolVersion = 26475;
};

enum class PacketType : uint16_t;

// "C2S_HeroLock"; empty for a number that names no message.
std::string_view PacketName(PacketType type);
std::optional<PacketType> FindPacketType(std::string_view name);

}  // namespace ff
