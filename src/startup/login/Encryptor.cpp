/*
 * Packs text as UTF-16 bytes, low byte first, and runs them through DES and Base64; Decrypt takes
 * the same steps backwards.
 */
#include "startup/login/Encryptor.h"

#include "core/platform/BuildConfig.h"
#include "engine/platform/Cipher.h"
#include "engine/scene/Services.h"
#include "engine/text/Unicode.h"

namespace ff {
namespace {

// Serves as the initialisation vector too.
DesKey Skey() {
    DesKey key{};
    // Copies at most key.size() characters; a shorter cipherKey leaves the remaining bytes zero.
    Service<BuildConfig>().cipherKey.copy(reinterpret_cast<char*>(key.data()), key.size());
    return key;
}

}  // namespace

std::string Encryptor::Encrypt(std::string_view p_data) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(p_data)) {
        // "id" becomes the bytes 69 00 64 00.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return ToBase64(DesEncrypt(bytes, Skey(), Skey()));
}

std::optional<std::string> Encryptor::Decrypt(std::string_view p_data) {
    const std::optional<std::string> bytes = DesDecrypt(FromBase64(p_data).value_or(""), Skey(), Skey());
    // Each UTF-16 unit takes two bytes, so an odd count cannot be text from Encrypt.
    if (!bytes || bytes->size() % 2 != 0) {
        return std::nullopt;
    }
    std::u16string units;
    for (size_t at = 0; at < bytes->size(); at += 2) {
        units +=
            static_cast<char16_t>(static_cast<uint8_t>((*bytes)[at]) | static_cast<uint8_t>((*bytes)[at + 1]) << 8);
    }
    return ToUtf8(units);
}

}  // namespace ff
