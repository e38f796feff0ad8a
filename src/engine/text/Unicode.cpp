/*
 * Converts between UTF-8, UTF-16 and UTF-32 one code point at a time. PopCodePoint decodes and
 * AppendUtf8 encodes, and the conversions loop over them, so both ends put U+FFFD in place of
 * anything invalid. Lengths are counted in UTF-16 units, but cuts are made at UTF-8 bytes.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <bit>

namespace ff {
namespace {

// High surrogates run up to the first low one, and low ones up to kSurrogatesEnd, which is itself
// a character.
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

struct CodeRange {
    char32_t first;
    char32_t last;
};

// The categories Cc and Cf of Unicode 15, in order.
constexpr CodeRange kControlAndFormat[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

bool IsCharacter(char32_t codePoint) {
    return codePoint < kFirstHighSurrogate || (codePoint >= kSurrogatesEnd && codePoint <= kLastCodePoint);
}

int Utf8Size(char32_t codePoint) {
    // Each comparison adds one byte: 0x20AC passes two of them and takes 3.
    return 1 + (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= kFirstSupplementary);
}

size_t Utf16Size(char32_t codePoint) {
    return codePoint < kFirstSupplementary ? 1 : 2;
}

}  // namespace

char32_t PopCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    // At least one byte goes on every call, which is what ends the callers' loops.
    utf8.remove_prefix(1);
    // The leading one bits give the length of the sequence. None means ASCII, and exactly one
    // marks a continuation byte without a lead.
    const int size = std::countl_one(lead);
    if (size == 0) {
        return lead;
    }
    if (size == 1 || size > 4) {
        return kReplacementCharacter;
    }

    // The mask keeps the lead's payload: 0xE2 has size 3 and leaves 2. The bytes 0x82 and 0xAC
    // then add six bits each, giving 0x20AC.
    char32_t codePoint = lead & (0x7F >> size);
    for (int read = 1; read < size; ++read) {
        // The byte that breaks the sequence is not removed, so it is read next as a possible start
        // of a character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        codePoint = codePoint << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // The size check rejects overlong forms: 0xC0 0x80 decodes to 0, which needs one byte, not
    // two.
    return IsCharacter(codePoint) && Utf8Size(codePoint) == size ? codePoint : kReplacementCharacter;
}

void AppendUtf8(std::string& utf8, char32_t codePoint) {
    if (!IsCharacter(codePoint)) {
        codePoint = kReplacementCharacter;
    }
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = Utf8Size(codePoint) - 1;
    // The lead takes the highest bits and each trailing byte six more: 0x20AC becomes 0xE2, 0x82,
    // 0xAC.
    utf8 += static_cast<char>(kLeadMarks[trailing] | codePoint >> (6 * trailing));
    for (int index = trailing - 1; index >= 0; --index) {
        utf8 += static_cast<char>(0x80 | (codePoint >> (6 * index) & 0x3F));
    }
}

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string utf32;
    while (!utf8.empty()) {
        utf32 += PopCodePoint(utf8);
    }
    return utf32;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string utf16;
    for (const char32_t codePoint : ToUtf32(utf8)) {
        if (codePoint < kFirstSupplementary) {
            utf16 += static_cast<char16_t>(codePoint);
            continue;
        }
        // The offset has 20 bits, ten for each half: 0x1F600 gives 0xF600, then 0xD83D and 0xDE00.
        const char32_t offset = codePoint - kFirstSupplementary;
        utf16 += static_cast<char16_t>(kFirstHighSurrogate + (offset >> 10));
        utf16 += static_cast<char16_t>(kFirstLowSurrogate + (offset & 0x3FF));
    }
    return utf16;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string utf8;
    for (size_t index = 0; index < utf16.size(); ++index) {
        char32_t codePoint = utf16[index];
        // The 0 past the end is no low surrogate, so a high one at the end stays unpaired and
        // AppendUtf8 replaces it.
        const char32_t next = index + 1 < utf16.size() ? utf16[index + 1] : 0;
        const bool isHigh = codePoint >= kFirstHighSurrogate && codePoint < kFirstLowSurrogate;
        if (isHigh && next >= kFirstLowSurrogate && next < kSurrogatesEnd) {
            codePoint = kFirstSupplementary + ((codePoint - kFirstHighSurrogate) << 10) + (next - kFirstLowSurrogate);
            ++index;
        }
        AppendUtf8(utf8, codePoint);
    }
    return utf8;
}

std::string ToUtf8(std::u32string_view utf32) {
    std::string utf8;
    for (const char32_t codePoint : utf32) {
        AppendUtf8(utf8, codePoint);
    }
    return utf8;
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    while (!utf8.empty()) {
        units += Utf16Size(PopCodePoint(utf8));
    }
    return units;
}

std::string_view TruncateToUtf16Length(std::string_view utf8, size_t maxUnits) {
    std::string_view rest = utf8;
    for (size_t units = 0; !rest.empty();) {
        // Measured before the character is taken, so the cut falls in front of the one that does
        // not fit. With room for one unit, a character of two is left out whole.
        const size_t kept = utf8.size() - rest.size();
        units += Utf16Size(PopCodePoint(rest));
        if (units > maxUnits) {
            return utf8.substr(0, kept);
        }
    }
    return utf8;
}

bool IsControlOrFormat(char32_t codePoint) {
    // Finds the first range that ends at or after the code point, which needs the table sorted and
    // without overlaps. For 0x2010 that is 0x202A to 0x202E, which starts later, so the answer is
    // no.
    const auto range = std::ranges::lower_bound(kControlAndFormat, codePoint, {}, &CodeRange::last);
    return range != std::end(kControlAndFormat) && range->first <= codePoint;
}

bool HasControlOrFormat(std::string_view utf8) {
    while (!utf8.empty()) {
        if (IsControlOrFormat(PopCodePoint(utf8))) {
            return true;
        }
    }
    return false;
}

bool MayHaveBeenMalformed(std::string_view utf8) {
    std::string replacement;
    // Searches for the encoded U+FFFD, so the text must have been converted already; one that held
    // the character from the start matches too.
    AppendUtf8(replacement, kReplacementCharacter);
    return utf8.find(replacement) != utf8.npos;
}

}  // namespace ff
