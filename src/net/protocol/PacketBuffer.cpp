/*
 * Keeps records back to back at one fixed stride, padding short input with zeros so that every
 * record starts at a multiple of _dataSize.
 */
#include "net/protocol/PacketBuffer.h"

namespace ff {

PacketBuffer::PacketBuffer(uint16_t count, uint16_t dataSize, std::span<const uint8_t> bytes)
    : _totalCount(count), _dataSize(dataSize) {
    const size_t size = size_t{count} * dataSize;
    wire::CheckRange(0, size);
    _buffer.resize(size);
    wire::CopyPadded(bytes, 0, _buffer);
}

void PacketBuffer::AddBuffer(std::span<const uint8_t> srcBuffer) {
    const size_t offset = _buffer.size();
    wire::CheckRange(offset, _dataSize);
    _buffer.resize(offset + _dataSize);
    wire::CopyPadded(srcBuffer, 0, std::span(_buffer).subspan(offset));
    ++_totalCount;
}

size_t PacketBuffer::OffsetOf(int index, size_t layoutBytes) const {
    if (index < 0) {
        throw PacketError("negative index into a list");
    }
    // The stride is the sender's: with 8-byte records, index 3 starts at 24 even if our layout
    // takes 12.
    const size_t offset = static_cast<size_t>(index) * _dataSize;
    wire::CheckRange(offset, layoutBytes);
    return offset;
}

}  // namespace ff
