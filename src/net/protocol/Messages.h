// Every message as a plain struct, and the enumerations of their fields. The declarations are in catalogue/.
//
//     CPacket packet = Encode(C2S_HeroLock{.slot = 7});
//     bool locked = Decode<S2C_HeroLock>(reply).result;
#pragma once

#include <vector>

#include "net/protocol/CPacket.h"
#include "net/protocol/Records.h"

namespace ff {

#define FF_MESSAGE_MEMBER(type, name) type name{};
#define FF_MESSAGE_VISIT(type, name) visit(#name, self.name);

// Unscoped, because a result is also compared with 0 and a server may send a value that has no name.
#define VALUES(Name, Integer, ...) enum Name : Integer { __VA_ARGS__ };
#define MESSAGE(number, Name, ...)                                                          \
    struct Name {                                                                           \
        static constexpr PacketType kType{number};                                          \
        FF_EACH(FF_MESSAGE_MEMBER, __VA_ARGS__)                                             \
        template <class Self, class Visitor>                                                \
        static void Fields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visit) { \
            FF_EACH(FF_MESSAGE_VISIT, __VA_ARGS__)                                          \
        }                                                                                   \
    };
#include "net/protocol/catalogue/All.inc"

}  // namespace ff
