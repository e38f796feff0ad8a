// Numbers and records to and from their bytes.
#pragma once

#include <bit>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "net/protocol/Schema.h"

namespace ff {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

// No message or list is larger, and nothing is read beyond it.
inline constexpr size_t kMaxPacketBytes = 65535;

// A write or read that would pass kMaxPacketBytes.
struct PacketError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
concept WireNumber = std::is_integral_v<T> || std::is_enum_v<T>;

namespace wire {

// Throws PacketError unless `count` bytes at `offset` lie within the limit.
void CheckRange(size_t offset, size_t count);

// Fills `out` from `source` at `offset`, with zeros for whatever the source lacks.
void CopyPadded(std::span<const uint8_t> source, size_t offset, std::span<uint8_t> out);

// UTF-16LE bytes as UTF-8. An odd last byte is dropped.
std::string DecodeText(std::span<const uint8_t> bytes);

// One field of a record, `bytes` wide. A text that is too long is cut, never inside a surrogate pair.
void Store(const std::string& text, uint8_t* image, size_t bytes);
void Load(std::string& text, const uint8_t* image, size_t bytes);
void Load(bool& value, const uint8_t* image, size_t bytes);

template <class T>
void Store(const T& numbers, uint8_t* image, size_t bytes) {
    std::memcpy(image, &numbers, bytes);
}

template <class T>
void Load(T& numbers, const uint8_t* image, size_t bytes) {
    std::memcpy(&numbers, image, bytes);
}

template <class T>
inline constexpr size_t kImageBytes = sizeof(T);
template <Record T>
inline constexpr size_t kImageBytes<T> = T::kWireBytes;

// Writes a number or a record over kImageBytes<T> bytes.
template <class T>
void ToImage(const T& value, uint8_t* image) {
    if constexpr (Record<T>) {
        T::Fields(value, [&image](const char*, const auto& field, size_t bytes) {
            Store(field, image, bytes);
            image += bytes;
        });
    } else {
        Store(value, image, sizeof(T));
    }
}

// Reads a number or a record from `source` at `offset`. Missing bytes read as zeros.
template <class T>
void FromImage(std::span<const uint8_t> source, size_t offset, T& value) {
    uint8_t padded[kImageBytes<T>];
    CopyPadded(source, offset, padded);
    const uint8_t* image = padded;
    if constexpr (Record<T>) {
        T::Fields(value, [&image](const char*, auto& field, size_t bytes) {
            Load(field, image, bytes);
            image += bytes;
        });
    } else {
        Load(value, image, sizeof(T));
    }
}

}  // namespace wire
}  // namespace ff
