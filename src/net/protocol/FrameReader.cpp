/*
 * Gathers received bytes until the size at their front is covered, then hands out that message and
 * keeps the rest; a broken front yields nothing until Clear.
 */
#include "net/protocol/FrameReader.h"

namespace ff {

void FrameReader::Append(std::span<const uint8_t> bytes) {
    wire::CheckRange(_bytes.size(), bytes.size());
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

bool FrameReader::IsBroken() const {
    return _bytes.size() >= sizeof(uint16_t) && DeclaredSize() < CPacket::_headerSize;
}

bool FrameReader::HasMessage() const {
    return _bytes.size() >= CPacket::_headerSize && !IsBroken() && DeclaredSize() <= _bytes.size();
}

std::optional<CPacket> FrameReader::Next() {
    if (!HasMessage()) {
        return std::nullopt;
    }
    CPacket packet;
    packet.SetBuffer(_bytes, 0, DeclaredSize());
    // HasMessage ensured at least a header, so SetBuffer added no padding and getSize equals the
    // declared size.
    _bytes.erase(_bytes.begin(), _bytes.begin() + packet.getSize());
    return packet;
}

size_t FrameReader::DeclaredSize() const {
    uint16_t size = 0;
    wire::FromImage(_bytes, 0, size);
    return size;
}

}  // namespace ff
