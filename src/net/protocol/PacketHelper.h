// A writer and a reader for every message, taking the fields one by one: `C2S_HeroLock_Send(pack, slot)` and
// `S2C_HeroLock_Recv(pack, result)`. A list is passed as a PacketBuffer. Most code wants the structs of its topics.
#pragma once

#include "net/protocol/Messages.h"

namespace ff {

template <class T>
inline constexpr bool kIsListField = false;
template <class T>
inline constexpr bool kIsListField<std::vector<T>> = true;

template <class T>
using PacketField = std::conditional_t<kIsListField<T>, PacketBuffer, T>;

#define FF_IN_PARAMETER(type, name) , const PacketField<type>& name
#define FF_OUT_PARAMETER(type, name) , PacketField<type>& name
#define FF_WRITE(type, name) pack.write(name);
#define FF_READ(type, name) pack.read(name);

struct PacketHelper {
// Templates only so that the unused ones cost nothing to compile.
#define MESSAGE(number, Name, ...)                                                                   \
    template <class = void>                                                                          \
    static void Name##_Send(CPacket& pack FF_EACH(FF_IN_PARAMETER, __VA_ARGS__)) {                   \
        pack.setType(Name::kType);                                                                   \
        FF_EACH(FF_WRITE, __VA_ARGS__)                                                               \
    }                                                                                                \
    template <class = void>                                                                          \
    static void Name##_Recv([[maybe_unused]] CPacket& pack FF_EACH(FF_OUT_PARAMETER, __VA_ARGS__)) { \
        FF_EACH(FF_READ, __VA_ARGS__)                                                                \
    }
#include "net/protocol/catalogue/All.inc"
};

}  // namespace ff
