// Text is UTF-8 everywhere but on the wire, where it is UTF-16. Malformed input becomes U+FFFD, never an error.
#pragma once

#include <string>
#include <string_view>

namespace ff {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character of a text that is not empty, and returns it.
char32_t PopCodePoint(std::string_view& utf8);
void AppendUtf8(std::string& utf8, char32_t codePoint);

std::u32string ToUtf32(std::string_view utf8);
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);

// The length that the game's limits count in.
size_t Utf16Length(std::string_view utf8);
// The longest start of the text that fits, without splitting a character.
std::string_view TruncateToUtf16Length(std::string_view utf8, size_t maxUnits);

// A control character, or a format character such as a zero-width space or a change of writing direction: invisible,
// or changing how what follows is shown, so that a name holding one can pass for another.
bool IsControlOrFormat(char32_t codePoint);
bool HasControlOrFormat(std::string_view utf8);
// The text holds U+FFFD, which is what every malformed sequence became, so that two different malformed texts may
// read the same.
bool MayHaveBeenMalformed(std::string_view utf8);

}  // namespace ff
