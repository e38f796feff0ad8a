/*
 * Pins down the text helpers with tables of input and expected output: number patterns,
 * placeholders, UTF-8 and UTF-16 conversion, colour tags and number parsing. Bad input is expected
 * to give a defined result, such as a replacement character, unchanged text or an empty optional.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/text/ColorTags.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Unicode.h"

namespace ff {
namespace {

TEST(Format, NumbersFollowTheirPattern) {
    const struct {
        FormatArgument number;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {0, "#,##0", "0"},
        {999, "#,##0", "999"},
        {-1234567, "#,##0", "-1,234,567"},
        {std::numeric_limits<int64_t>::min(), "#,#0", "-9,223,372,036,854,775,808"},
        {999.5f, "#,##0", "1,000"},
        {5, "0,0", "05"},
        {-7, "D2", "-07"},
        {123, "D2", "123"},
        {0.5f, "#0.#0", "0.50"},
        {99.999f, "#0.#0", "100.00"},
        {3.0f, "0.#", "3"},
        {2.96f, "0.#", "3"},
        {0.35f, "0.#", "0.4"},
        {0.0f, "##.0", ".0"},
        {100.0f / 3, "##.0", "33.3"},
        {50, "F1", "50.0"},
        {-0.04f, "F1", "0.0"},
        {0.1f * 3, "", "0.3"},
        {0.00125, "", "0.00125"},
        {3e9f, "", "3000000000"},
        {std::numeric_limits<float>::quiet_NaN(), "F1", "NaN"},
    };
    // Rounding works on the short decimal form: the float nearest 0.35 lies slightly below it, yet
    // gives "0.4". A value that rounds to zero loses its minus sign, as -0.04 shows, and a carry
    // may add a digit and a separator, as 999.5 does.
    for (const auto& [number, pattern, expected] : cases) {
        EXPECT_EQ(FormatNumber(number, pattern), expected) << pattern;
    }
}

TEST(Format, PlaceholdersNeverFail) {
    const std::pair<const char*, const char*> cases[] = {
        {"{0}:{1:D2}", "{1}:05"}, {"{1}{1}", "55"},     {"unused", "unused"}, {"{{{1}}}", "{5}"},
        {"{{1}}", "{1}"},         {"{2} {1}", "{2} 5"}, {"{x} {", "{x} {"},   {"{ {1} }", "{ 5 }"},
    };
    for (const auto& [pattern, expected] : cases) {
        // The first argument itself looks like a placeholder, which proves that inserted text is
        // not scanned again: "{0}:{1:D2}" gives "{1}:05".
        EXPECT_EQ(Format(pattern, "{1}", uint8_t{5}), expected);
    }
}

TEST(Unicode, ConvertsBothWaysAndCountsUtf16Units) {
    const std::string text = "aé한\U0001F600";
    EXPECT_EQ(ToUtf16(text), u"aé한\U0001F600");
    EXPECT_EQ(ToUtf8(u"aé한\U0001F600"), text);
    // Three characters of one unit each and an emoji of two make 5. Cutting at 4 would split that
    // pair, so the emoji goes entirely.
    EXPECT_EQ(Utf16Length(text), 5u);
    EXPECT_EQ(TruncateToUtf16Length(text, 4), "aé한");
    EXPECT_EQ(TruncateToUtf16Length(text, 5), text);
}

TEST(Unicode, ReplacesWhatIsMalformed) {
    // A stray continuation byte, a cut-off sequence, an overlong form, an encoded surrogate and a
    // value beyond Unicode's range. Each becomes one replacement character, and the "z" after it
    // must survive.
    for (const char* bad : {"\x80z", "\xED\x95z", "\xC0\xAFz", "\xED\xA0\x80z", "\xF7\xBF\xBF\xBFz"}) {
        EXPECT_EQ(ToUtf16(bad), u"\uFFFDz");
    }
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'z', 0xDE00}), "\uFFFDz\uFFFD");
}

TEST(Unicode, FindsTheCharactersThatHideOrTurnText) {
    const std::pair<const char*, bool> cases[] = {
        {"Robin", false},        {"로빈", false},
        {"Rob\u200Bin", true},   {"\u202ERobin", true},
        {"Rob\u00ADin", true},   {"\uFEFFRobin", true},
        {"Ro\tbin", true},       {"Rob\U000E0041in", true},
        {"Robin\u2066", true},   {"\u00C0\u00AE\u2010", false},
        {"\u200A\u2070", false}, {"\U0001F600", false},
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(HasControlOrFormat(text), found) << text;
    }
    // The lone surrogate has already become a replacement character in the UTF-8 text, and that is
    // what can still be noticed.
    EXPECT_TRUE(MayHaveBeenMalformed(ToUtf8(std::u16string{u'a', 0xD800})));
    EXPECT_FALSE(MayHaveBeenMalformed("a\U0001F600"));
}

TEST(ColorTags, NestAndLeaveOtherBracketsAlone) {
    const std::vector<ColorRun> expected = {
        {"[Guild] ", {}}, {"a", 0xFF0000}, {"b", 0x00FF00}, {"c", 0xFF0000}, {"[12345]", {}}, {"d", 0x0000FF},
    };
    // The first [-] returns from green to red, the second ends red, and the third has nothing left
    // to close and vanishes. Five digits make no colour, so [12345] stays as text.
    EXPECT_EQ(ParseColorTags("[Guild] [ff0000]a[00FF00]b[-]c[-][-][12345][0000ff]d"), expected);
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-0.5"), -0.5f);
    // 40000 is a whole number but exceeds 32767, the largest int16_t.
    for (const char* bad : {"", "12x", "1.5", "+-1", "40000"}) {
        EXPECT_FALSE(ParseNumber<int16_t>(bad)) << bad;
    }
}

}  // namespace
}  // namespace ff
