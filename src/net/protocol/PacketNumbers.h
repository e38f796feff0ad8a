// The message numbers as members of PacketType, made from catalogue/Numbers.inc. They are positional: none is ever
// changed or used again. Most code names a message's type as `C2S_HeroLock::kType` and needs none of this.
#pragma once

#include "net/protocol/PacketType.h"

namespace ff {

// Each number goes by two names, its writer's and its reader's.
enum class PacketType : uint16_t {
#define NUMBER(number, Name) protocol_##Name##_Send = number, protocol_##Name##_Recv = number,
#include "net/protocol/catalogue/Numbers.inc"
#undef NUMBER
};

inline constexpr int kPacketTypeCount = 376;

}  // namespace ff
