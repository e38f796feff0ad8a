/*
 * Does the byte work beneath the templates of WireImage.h: range checks, zero padding, and text
 * between UTF-8 in memory and UTF-16 on the wire.
 */
#include "net/protocol/WireImage.h"

#include <algorithm>

#include "engine/text/Unicode.h"

namespace ff::wire {
namespace {

std::u16string Units(std::span<const uint8_t> bytes) {
    std::u16string units(bytes.size() / sizeof(char16_t), u'\0');
    std::copy_n(bytes.begin(), units.size() * sizeof(char16_t), reinterpret_cast<uint8_t*>(units.data()));
    return units;
}

}  // namespace

void CheckRange(size_t offset, size_t count) {
    // Subtracts rather than adds, so that a huge count cannot wrap round and pass.
    if (offset > kMaxPacketBytes || count > kMaxPacketBytes - offset) {
        throw PacketError("a field passes the end of the message buffer");
    }
}

void CopyPadded(std::span<const uint8_t> source, size_t offset, std::span<uint8_t> out) {
    const std::span<const uint8_t> rest = source.subspan(std::min(offset, source.size()));
    const auto copiedEnd = std::copy_n(rest.begin(), std::min(rest.size(), out.size()), out.begin());
    std::fill(copiedEnd, out.end(), 0);
}

std::string DecodeText(std::span<const uint8_t> bytes) {
    return ToUtf8(Units(bytes));
}

void Store(const std::string& text, uint8_t* image, size_t bytes) {
    std::u16string units = ToUtf16(TruncateToUtf16Length(text, bytes / sizeof(char16_t)));
    // Pads a short text: 4 units in a FixedText<11> get 7 zeros, while 11 units leave no
    // terminator.
    units.resize(bytes / sizeof(char16_t));
    std::memcpy(image, units.data(), bytes);
}

void Load(std::string& text, const uint8_t* image, size_t bytes) {
    const std::u16string units = Units({image, bytes});
    // A full field holds no zero; find then gives npos and substr keeps every unit.
    text = ToUtf8(std::u16string_view(units).substr(0, units.find(u'\0')));
}

void Load(bool& value, const uint8_t* image, size_t) {
    // Any nonzero byte counts as true; copying a 2 straight into a bool would be undefined.
    value = *image != 0;
}

}  // namespace ff::wire
