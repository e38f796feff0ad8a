// Durations as texts, walks over an object's children, and conversions between encodings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

class Object;

namespace SystemUtil {

// The largest unit that is not zero and the next one. Empty for 0 or less.
std::string GetSecondsToString(int64_t seconds);
// Seconds, or minutes and seconds; hours are not split off.
std::string TimeString(int64_t seconds);

// Depth first, `cur` itself first. Null when absent, or when `cur` is null.
Object* FindChild(Object* cur, std::string_view name);
Object* FindChildOnActive(Object* cur, std::string_view name);
// Among the direct children only.
Object* GetChildObjectByName(Object* parent, std::string_view name);
void SetActiveWithDescendants(Object& cur, bool active);
void SetLayer(Object& cur, int layer);

// The server keeps the account, so there is nothing to delete.
inline void DeleteSavedPlayerData() {}

bool IsYes(std::string_view yes);
// Whether any character lies above U+00FF.
bool ContainsUnicodeCharacter(std::string_view input);

enum class Encoding { kAscii, kEucKr, kUtf8, kUtf16 };

// A character that the encoding lacks becomes '?'. Decoding gives none for a text that is not Base64.
std::string Base64Encode(std::string_view text, Encoding encoding = Encoding::kEucKr);
std::optional<std::string> Base64Decode(std::string_view base64, Encoding encoding = Encoding::kEucKr);
std::string EncodeTo64(std::string_view text);
std::optional<std::string> DecodeFrom64(std::string_view base64);

uint32_t EncodeFloat(float value);
float DecodeFloat(uint32_t bits);

// UTF-8, unless a byte-order mark says otherwise.
std::string BytesToString(std::string_view bytes);
std::string Multibyte2Unicode(std::string_view input);
std::string Unicode2Utf8(std::string_view text);

}  // namespace SystemUtil

}  // namespace ff
