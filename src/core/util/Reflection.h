// The parts of SystemUtil that work on types. The classes it knows are the registered components, and the objects it
// can serialise are the records and messages of the protocol.
#pragma once

#include "engine/scene/ComponentTypes.h"
#include "net/protocol/CPacket.h"

#include <algorithm>

namespace ff::SystemUtil {

// As it would travel in a message's body. None when it is too large for one.
template <class T>
std::optional<std::vector<uint8_t>> ToByteArray(const T& source) {
    try {
        CPacket packet;
        if constexpr (Message<T>) {
            packet = Encode(source);
        } else {
            packet.write(source);
        }
        const std::span<const uint8_t> body = packet.getBuffer().subspan(CPacket::_headerSize);
        return std::vector(body.begin(), body.end());
    } catch (const PacketError&) {
        return std::nullopt;
    }
}

inline int CompareClassName(const ComponentType& a, const ComponentType& b) {
    return a.name.compare(b.name);
}

// By name, without T itself. It makes one of every component to find out, so it is for tools and not for play.
template <class T>
std::vector<ComponentType> GetInheritedClass() {
    std::vector<ComponentType> types = ListComponentTypes();
    std::erase_if(types, [](const ComponentType& type) {
        const std::unique_ptr<Component> specimen = type.factory();
        const T* base = dynamic_cast<const T*>(specimen.get());
        return !base || typeid(*base) == typeid(T);
    });
    std::ranges::sort(types, [](const auto& a, const auto& b) { return CompareClassName(a, b) < 0; });
    return types;
}

}  // namespace ff::SystemUtil
