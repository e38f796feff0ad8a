// The text and number conversions of SystemUtil.
#include "core/util/SystemUtil.h"
#include "engine/base/Log.h"
#include "engine/text/Unicode.h"

#include <iconv.h>
#include <mbedtls/base64.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace ff::SystemUtil {
namespace {

// Indexed by the value of Encoding, so the order must match that enum. UTF-16LE names its byte
// order, which keeps iconv from writing a mark.
constexpr const char* kEncodingNames[] = {"ASCII", "EUC-KR", "UTF-8", "UTF-16LE"};

// The UTF-32 mark begins like the UTF-16 one, so it is tried first.
constexpr std::pair<std::string_view, const char*> kByteOrderMarks[] = {
    {{"\xFF\xFE\0\0", 4}, "UTF-32LE"}, {{"\0\0\xFE\xFF", 4}, "UTF-32BE"}, {"\xFF\xFE", "UTF-16LE"},
    {"\xFE\xFF", "UTF-16BE"},          {"\xEF\xBB\xBF", "UTF-8"},
};

// How far Convert skips past input it cannot read. EUC-KR counts as 1, so a bad lead byte does not
// swallow the byte after it.
size_t UnitBytes(std::string_view encoding) {
    if (encoding.starts_with("UTF-32")) {
        return 4;
    }
    return encoding.starts_with("UTF-16") ? 2 : 1;
}

// Converts as far as iconv gets, puts '?' for the character that stopped it, skips that character
// and goes on until the input is used up. The result is empty only for empty input or an unknown
// pair of encodings.
std::string Convert(std::string_view bytes, const char* from, const char* to) {
    const iconv_t opened = iconv_open(to, from);
    // iconv_open reports failure as -1 and not as null, so a null test would miss it.
    if (opened == reinterpret_cast<iconv_t>(-1)) {
        Log::Error("Cannot convert from {} to {}", from, to);
        return {};
    }
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, &iconv_close);

    // Four times the input is enough for the pairs used here: an ASCII byte becomes two in UTF-16,
    // two EUC-KR bytes become three in UTF-8, and each '?' replaces at least one byte. The loop
    // relies on this, as it writes '?' without checking the room.
    std::string result(bytes.size() * 4, '\0');
    char* out = result.data();
    size_t room = result.size();
    while (!bytes.empty()) {
        char* in = const_cast<char*>(bytes.data());
        size_t left = bytes.size();
        iconv(opened, &in, &left, &out, &room);
        // iconv has moved the pointers and counts up to the first character it could not convert,
        // so what is left tells success from failure.
        bytes.remove_prefix(bytes.size() - left);
        if (bytes.empty()) {
            break;
        }
        *out++ = '?';
        --room;
        if (from == std::string_view("UTF-8")) {
            // Takes the whole character, so a Korean syllable of three bytes becomes one '?' and
            // not three.
            PopCodePoint(bytes);
        } else {
            // The input may end inside a unit, such as a single odd byte of UTF-16, hence the
            // limit.
            bytes.remove_prefix(std::min(UnitBytes(from), bytes.size()));
        }
    }
    result.resize(result.size() - room);
    return result;
}

// The way through UTF-32 and back re-encodes the text, so that iconv is given proper UTF-8.
std::string WellFormed(std::string_view utf8) {
    return ToUtf8(ToUtf32(utf8));
}

std::string ToBytes(std::string_view text, Encoding encoding) {
    return Convert(WellFormed(text), "UTF-8", kEncodingNames[static_cast<int>(encoding)]);
}

// Runs one of Mbed TLS's two Base64 functions, which have the same shape.
std::optional<std::string> Transcode(decltype(mbedtls_base64_encode) transcode, std::string_view input) {
    // Encoding makes 4 characters of every 3 bytes or part of them, and Mbed TLS wants room for a
    // closing zero too. One byte needs 5 and gets 10; decoding needs less.
    std::string output(input.size() * 2 + 8, '\0');
    size_t length = 0;
    if (transcode(reinterpret_cast<unsigned char*>(output.data()), output.size(), &length,
                  reinterpret_cast<const unsigned char*>(input.data()), input.size()) != 0) {
        return std::nullopt;
    }
    output.resize(length);
    return output;
}

}  // namespace

bool IsYes(std::string_view yes) {
    return yes.find('Y') != std::string_view::npos;
}

bool ContainsUnicodeCharacter(std::string_view input) {
    // Compares characters and not bytes: U+00E9 does not count although UTF-8 spends two bytes on
    // it, while U+AC00 does.
    return std::ranges::any_of(ToUtf32(input), [](char32_t character) { return character > 0xFF; });
}

std::string Base64Encode(std::string_view text, Encoding encoding) {
    // The buffer in Transcode is large enough for encoding, so there is a value to take.
    return Transcode(mbedtls_base64_encode, ToBytes(text, encoding)).value();
}

std::optional<std::string> Base64Decode(std::string_view base64, Encoding encoding) {
    const std::optional<std::string> bytes = Transcode(mbedtls_base64_decode, base64);
    if (!bytes) {
        return std::nullopt;
    }
    return Convert(*bytes, kEncodingNames[static_cast<int>(encoding)], "UTF-8");
}

std::string EncodeTo64(std::string_view text) {
    // Anything beyond ASCII is lost: one accented letter is encoded as '?', giving "Pw==".
    return Base64Encode(text, Encoding::kAscii);
}

std::optional<std::string> DecodeFrom64(std::string_view base64) {
    return Base64Decode(base64, Encoding::kAscii);
}

uint32_t EncodeFloat(float value) {
    // Copies the bits and does not round: 1.0 becomes 0x3F800000, and DecodeFloat reverses it.
    return std::bit_cast<uint32_t>(value);
}

float DecodeFloat(uint32_t bits) {
    return std::bit_cast<float>(bits);
}

std::string BytesToString(std::string_view bytes) {
    for (const auto& [mark, encoding] : kByteOrderMarks) {
        if (bytes.starts_with(mark)) {
            // The mark is cut off first, so it does not turn up as a character in the text.
            return Convert(bytes.substr(mark.size()), encoding, "UTF-8");
        }
    }
    return WellFormed(bytes);
}

std::string Multibyte2Unicode(std::string_view input) {
    return BytesToString(ToBytes(input, Encoding::kUtf16));
}

std::string Unicode2Utf8(std::string_view text) {
    const std::string result = WellFormed(text);
    Log::Debug("Unicode2Utf8 : {}-> {}", text, result);
    return result;
}

}  // namespace ff::SystemUtil
