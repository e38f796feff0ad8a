// Turns the stored login values, and the names they are stored under, into Base64 text and back, with the build's
// cipher key. The same text always gives the same result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ff {

struct Encryptor {
    static std::string Encrypt(std::string_view p_data);
    // None when the text was not made with this key.
    static std::optional<std::string> Decrypt(std::string_view p_data);
};

}  // namespace ff
