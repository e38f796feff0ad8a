// One message: a 10-byte header (size, type, sequence number, two zeros) and a body of little-endian fields.
// Fields missing from a short message read as zeros. Passing kMaxPacketBytes throws PacketError.
#pragma once

#include "net/protocol/PacketBuffer.h"
#include "net/protocol/PacketType.h"

namespace ff {

class CPacket {
public:
    static constexpr size_t _headerSize = 10;
    static constexpr size_t _typeOffset = 2;
    static constexpr size_t PACKET_SEQUENCE_INDEX = 4;

    CPacket();

    void setType(PacketType type);
    PacketType getType() const;
    void SetSequenceNumber(int32_t num);
    int32_t GetSequenceNumber() const;

    // Stamps the size into the header; the last step before sending.
    void setSize();
    uint16_t getSize() const { return static_cast<uint16_t>(_buffer.size()); }
    std::span<const uint8_t> getBuffer() const { return _buffer; }
    // Adopts a received message and reads from the start of its body.
    void SetBuffer(std::span<const uint8_t> data, size_t dataOffset, size_t size);

    void write(std::string_view text);
    void write(const PacketBuffer& list);

    template <WireNumber T>
    void write(T value) {
        wire::ToImage(value, Append(sizeof(T)));
    }

    template <Record T>
    void write(const T& record) {
        wire::ToImage(record, AppendSized(T::kWireBytes));
    }

    template <class T>
    void write(const std::vector<T>& list) {
        uint8_t* image = AppendList(list.size(), wire::kImageBytes<T>);
        for (const T& record : list) {
            wire::ToImage(record, image);
            image += wire::kImageBytes<T>;
        }
    }

    void read(std::string& text);
    void read(PacketBuffer& list);

    template <WireNumber T>
    void read(T& value) {
        wire::FromImage(_buffer, Skip(sizeof(T)), value);
    }

    template <Record T>
    void read(T& record) {
        GetData(record);
    }

    template <class T>
    void read(std::vector<T>& list) {
        PacketBuffer records;
        read(records);
        list = std::vector<T>(records.GetTotalCount());
        for (int index = 0; index < records.GetTotalCount(); ++index) {
            records.GetData(index, list[index]);
        }
    }

    // A single record. Bytes beyond its layout are skipped, and fields beyond its declared length are zero.
    template <Record T>
    void GetData(T& record) {
        wire::FromImage(ReadSized(), 0, record);
    }

private:
    uint8_t* Append(size_t bytes);
    uint8_t* AppendSized(size_t bytes);
    uint8_t* AppendList(size_t count, size_t recordBytes);
    // Moves the read position on and returns where it was.
    size_t Skip(size_t bytes);
    std::vector<uint8_t> ReadSized();

    std::vector<uint8_t> _buffer;
    size_t _readPos = _headerSize;
};

template <Message M>
CPacket Encode(const M& message) {
    CPacket packet;
    packet.setType(M::kType);
    M::Fields(message, [&packet](const char*, const auto& field) { packet.write(field); });
    packet.setSize();
    return packet;
}

// Reads the body as an M, whatever the packet's type says.
template <Message M>
M Decode(CPacket packet) {
    M message;
    M::Fields(message, [&packet](const char*, auto& field) { packet.read(field); });
    return message;
}

}  // namespace ff
