/*
 * Wraps Mbed TLS for hashing, Base64 and DES, with binary data carried in strings. Both DES
 * functions go through RunDes, which handles whole blocks only: encryption pads before it,
 * decryption checks the length before and the padding after. Malformed input to a decoder comes
 * back as none.
 */
#include "engine/platform/Cipher.h"

#include <fmt/format.h>
#include <mbedtls/base64.h>
#include <mbedtls/des.h>
#include <mbedtls/sha256.h>

namespace ff {
namespace {

constexpr size_t kBlockBytes = 8;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The blocks must be a multiple of 8 bytes. CBC overwrites the vector as it goes, so the public
// functions take theirs by value.
std::string RunDes(int mode, std::string_view blocks, const DesKey& key, DesKey& vector) {
    mbedtls_des_context context;
    mbedtls_des_init(&context);
    const auto setKey = mode == MBEDTLS_DES_ENCRYPT ? &mbedtls_des_setkey_enc : &mbedtls_des_setkey_dec;
    setKey(&context, key.data());
    std::string result(blocks.size(), '\0');
    mbedtls_des_crypt_cbc(&context, mode, blocks.size(), vector.data(), Bytes(blocks), WritableBytes(result));
    mbedtls_des_free(&context);
    return result;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, 32> digest{};
    mbedtls_sha256_ret(Bytes(bytes), bytes.size(), digest.data(), 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each begun group of three bytes, and one for the terminating zero that
    // the library writes: 4 bytes need 8 + 1. The resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    size_t size = 0;
    mbedtls_base64_encode(WritableBytes(text), text.size(), &size, Bytes(bytes), bytes.size());
    text.resize(size);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    if (mbedtls_base64_decode(WritableBytes(bytes), bytes.size(), &size, Bytes(text), text.size()) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string DesEncrypt(std::string_view plain, const DesKey& key, DesKey vector) {
    // Between 1 and 8: 5 bytes gain three bytes of value 3, and 8 bytes gain a whole block of 8s.
    const size_t padding = kBlockBytes - plain.size() % kBlockBytes;
    return RunDes(MBEDTLS_DES_ENCRYPT, std::string(plain).append(padding, static_cast<char>(padding)), key, vector);
}

std::optional<std::string> DesDecrypt(std::string_view cipher, const DesKey& key, DesKey vector) {
    // Even an empty text encrypts to one block, and reading the last byte below needs one.
    if (cipher.empty() || cipher.size() % kBlockBytes != 0) {
        return std::nullopt;
    }
    std::string plain = RunDes(MBEDTLS_DES_DECRYPT, cipher, key, vector);
    const size_t padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > kBlockBytes || !plain.ends_with(std::string(padding, plain.back()))) {
        return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace ff
