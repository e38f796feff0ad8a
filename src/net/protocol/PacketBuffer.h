// A list inside a message: a count, a record size and the records back to back.
#pragma once

#include <vector>

#include "net/protocol/WireImage.h"

namespace ff {

class PacketBuffer {
public:
    PacketBuffer() = default;
    // A received list. `bytes` may be shorter than count * dataSize; the rest reads as zeros.
    PacketBuffer(uint16_t count, uint16_t dataSize, std::span<const uint8_t> bytes);

    // Call before adding records.
    void SetDataSize(uint16_t dataSize) { _dataSize = dataSize; }
    // Appends the first GetDataSize() bytes of `srcBuffer`.
    void AddBuffer(std::span<const uint8_t> srcBuffer);

    uint16_t GetTotalCount() const { return _totalCount; }
    uint16_t GetDataSize() const { return _dataSize; }
    uint16_t GetTotalBufferSize() const { return static_cast<uint16_t>(_buffer.size()); }
    std::span<const uint8_t> GetBuffer() const { return _buffer; }

    // Records are located by the sender's record size and decoded by our layout, so either may be the larger.
    template <class T>
    void GetData(int index, T& record) const {
        wire::FromImage(_buffer, OffsetOf(index, wire::kImageBytes<T>), record);
    }

    template <WireNumber T>
    void GetDataStruct(int index, T& value) const {
        GetData(index, value);
    }

private:
    size_t OffsetOf(int index, size_t layoutBytes) const;

    uint16_t _totalCount = 0;
    uint16_t _dataSize = 0;
    std::vector<uint8_t> _buffer;
};

}  // namespace ff
