// The message numbers. They are positional: none is ever changed or used again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ff {

struct ServerVersion {
    static constexpr int32_t kNetProtocolVersion = 26475;
};

// Each number goes by two names, its writer's and its reader's.
enum class PacketType : uint16_t {
#define NUMBER(number, Name) protocol_##Name##_Send = number, protocol_##Name##_Recv = number,
#define MESSAGE(number, Name, ...) NUMBER(number, Name)
#include "net/protocol/catalogue/All.inc"
};

inline constexpr int kPacketTypeCount = 376;

// "C2S_HeroLock"; empty for a number that names no message.
std::string_view PacketName(PacketType type);
std::optional<PacketType> FindPacketType(std::string_view name);

}  // namespace ff
