/*
 * Builds a message by appending to one buffer, and reads one by moving a position through it. The
 * header's bytes exist from the start, so type, number and size are stamped in place, while body
 * fields must be read in the order they were written. Append and Skip check the message limit
 * before they change anything.
 */
#include "net/protocol/CPacket.h"

#include <algorithm>

#include "engine/text/Unicode.h"

namespace ff {

CPacket::CPacket() : _buffer(_headerSize) {}

void CPacket::setType(PacketType type) {
    wire::ToImage(type, &_buffer[_typeOffset]);
}

PacketType CPacket::getType() const {
    PacketType type{};
    wire::FromImage(_buffer, _typeOffset, type);
    return type;
}

void CPacket::SetSequenceNumber(int32_t num) {
    wire::ToImage(num, &_buffer[PACKET_SEQUENCE_INDEX]);
}

int32_t CPacket::GetSequenceNumber() const {
    int32_t number = 0;
    wire::FromImage(_buffer, PACKET_SEQUENCE_INDEX, number);
    return number;
}

void CPacket::setSize() {
    wire::ToImage(getSize(), _buffer.data());
}

// A size below the header's is padded with zeros: 4 received bytes still make a 10-byte buffer, so
// getType and GetSequenceNumber stay inside it.
void CPacket::SetBuffer(std::span<const uint8_t> data, size_t dataOffset, size_t size) {
    wire::CheckRange(0, size);
    _buffer.assign(std::max(size, _headerSize), 0);
    wire::CopyPadded(data, dataOffset, std::span(_buffer).first(size));
    _readPos = _headerSize;
}

// The length prefix counts bytes, not characters: "ab" is written as 4, then four bytes.
void CPacket::write(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    const size_t bytes = units.size() * sizeof(char16_t);
    std::memcpy(AppendSized(bytes), units.data(), bytes);
}

void CPacket::write(const PacketBuffer& list) {
    const std::span<const uint8_t> bytes = list.GetBuffer();
    const size_t size = size_t{list.GetTotalCount()} * list.GetDataSize();
    wire::CopyPadded(bytes, 0, {AppendList(list.GetTotalCount(), list.GetDataSize()), size});
}

void CPacket::read(std::string& text) {
    text = wire::DecodeText(ReadSized());
}

void CPacket::read(PacketBuffer& list) {
    uint16_t count = 0;
    uint16_t dataSize = 0;
    read(count);
    read(dataSize);
    const size_t start = Skip(size_t{count} * dataSize);
    // Skip can pass the end of a short message, and a subspan from there would be undefined, so
    // the start is clamped.
    list = PacketBuffer(count, dataSize, getBuffer().subspan(std::min(start, _buffer.size())));
}

uint8_t* CPacket::Append(size_t bytes) {
    const size_t offset = _buffer.size();
    wire::CheckRange(offset, bytes);
    _buffer.resize(offset + bytes);
    return _buffer.data() + offset;
}

uint8_t* CPacket::AppendSized(size_t bytes) {
    // Prefix and content are checked together, so a refused field leaves no stray length behind.
    wire::CheckRange(_buffer.size(), sizeof(uint16_t) + bytes);
    write(static_cast<uint16_t>(bytes));
    return Append(bytes);
}

uint8_t* CPacket::AppendList(size_t count, size_t recordBytes) {
    // Three 8-byte records need 2 + 2 + 24 = 28 bytes.
    wire::CheckRange(_buffer.size(), 2 * sizeof(uint16_t) + count * recordBytes);
    write(static_cast<uint16_t>(count));
    write(static_cast<uint16_t>(recordBytes));
    return Append(count * recordBytes);
}

size_t CPacket::Skip(size_t bytes) {
    wire::CheckRange(_readPos, bytes);
    _readPos += bytes;
    return _readPos - bytes;
}

std::vector<uint8_t> CPacket::ReadSized() {
    uint16_t size = 0;
    read(size);
    std::vector<uint8_t> bytes(size);
    wire::CopyPadded(_buffer, Skip(size), bytes);
    return bytes;
}

}  // namespace ff
