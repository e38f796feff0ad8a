// The digest and the cipher that stored files rely on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

using DesKey = std::array<uint8_t, 8>;

// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// DES in CBC mode with PKCS #7 padding. It hides a value from a glance, and no more.
std::string DesEncrypt(std::string_view plain, const DesKey& key, DesKey vector);
// None when the length or the padding is wrong.
std::optional<std::string> DesDecrypt(std::string_view cipher, const DesKey& key, DesKey vector);

}  // namespace ff
