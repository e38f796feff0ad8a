// Cuts a stream of received bytes into messages.
#pragma once

#include "net/protocol/CPacket.h"

namespace ff {

class FrameReader {
public:
    // How many more bytes it takes. It holds at most one message of the largest size.
    size_t Room() const { return kMaxPacketBytes - _bytes.size(); }
    void Append(std::span<const uint8_t> bytes);
    void Clear() { _bytes.clear(); }

    // The next header declares less than a header, so nothing after it can be trusted.
    bool IsBroken() const;
    bool HasMessage() const;
    // Part of a message has arrived, and not all of it.
    bool HasPart() const { return !_bytes.empty() && !HasMessage(); }
    // Removes the next message, if all of it has arrived.
    std::optional<CPacket> Next();

private:
    size_t DeclaredSize() const;

    std::vector<uint8_t> _bytes;
};

}  // namespace ff
