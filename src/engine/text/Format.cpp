/*
 * Formats numbers by editing their decimal digits as text. FormatWith finds the placeholders and
 * Fill looks up their arguments; FormatNumber then turns the pattern into a Picture and the number
 * into a Decimal, and Write rounds, pads and groups the digits. Text arguments are copied out and
 * their pattern is ignored.
 */
#include "engine/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/text/Strings.h"

namespace ff {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Caps the count after a pattern letter, so "F5000" writes 99 decimals.
constexpr size_t kMaxDigits = 99;

// A number as its decimal digits, so that rounding goes by what a reader sees: 0.35f is a half, not just below one.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// The defaults are what an empty pattern means: at least one whole digit, and decimals only where
// they count.
struct Picture {
    size_t minWhole = 1;
    size_t minFraction = 0;
    size_t maxFraction = kMaxDigits;
    bool grouped = false;
};

Decimal ToDecimal(int64_t number) {
    // The sign is cut from the text, not negated away, as the lowest int64_t has no positive
    // counterpart.
    return {.negative = number < 0, .whole = fmt::to_string(number).substr(number < 0 ? 1 : 0)};
}

Decimal ToDecimal(double number, int significantDigits) {
    // Needs a finite number. With 7 digits, 1234.5 becomes "1.234500e+03": the exponent gives 4
    // whole digits, so "1234500" splits into "1234" and "500". For 0.05 the count is -1, and one
    // zero goes before the digits of the fraction.
    std::string digits = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
    const size_t mark = digits.find('e');
    const int wholeDigits = std::stoi(digits.substr(mark + 1)) + 1;
    digits.erase(mark).erase(1, 1);
    if (wholeDigits <= 0) {
        return {.negative = number < 0, .fraction = std::string(-wholeDigits, '0') + digits};
    }
    // Zeros fill up numbers longer than their significant digits: 1e9f has 7 digits and needs 10.
    digits.resize(std::max(wholeDigits, significantDigits), '0');
    return {number < 0, digits.substr(0, wholeDigits), digits.substr(wholeDigits)};
}

// True when the carry runs out of the front.
bool Increment(std::string& digits) {
    // Trailing nines become zeros until a digit can take the carry: "199" gives "200". An empty
    // text passes the carry straight on.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    return true;
}

void Round(Decimal& number, size_t decimals) {
    if (number.fraction.size() <= decimals) {
        return;
    }
    // Only the first dropped digit decides. For 9.96 to one decimal it is 6: the fraction "9"
    // turns to "0", so does the whole "9", and the inserted "1" makes 10.0.
    const bool up = number.fraction[decimals] >= '5';
    number.fraction.resize(decimals);
    if (up && Increment(number.fraction) && Increment(number.whole)) {
        number.whole.insert(0, "1");
    }
}

Picture ReadPicture(std::string_view pattern) {
    if (pattern.empty()) {
        return {};
    }
    const std::optional<size_t> precision = ParseNumber<size_t>(pattern.substr(1));
    const auto digits = [&](size_t fallback) { return std::min(precision.value_or(fallback), kMaxDigits); };
    switch (pattern.front()) {
        case 'D':
        case 'd':
            // Without decimals a fraction is rounded: 2.5 under "D2" gives "03".
            return {.minWhole = std::max<size_t>(digits(1), 1), .maxFraction = 0};
        case 'F':
        case 'f':
            return {.minFraction = digits(2), .maxFraction = digits(2)};
        case 'N':
        case 'n':
            return {.minFraction = digits(2), .maxFraction = digits(2), .grouped = true};
    }

    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view fraction = pattern.substr(std::min(point + 1, pattern.size()));
    const std::string_view required = whole.substr(std::min(whole.find('0'), whole.size()));
    // "#,##0.0#" asks for one whole digit, one to two decimals and grouping. When the fraction has
    // no '0', rfind returns npos and adding 1 wraps it to 0.
    return {
        .minWhole = required.size() - static_cast<size_t>(std::ranges::count(required, ',')),
        .minFraction = fraction.rfind('0') + 1,
        .maxFraction = fraction.size(),
        .grouped = whole.find(',') != whole.npos,
    };
}

std::string Write(Decimal number, const Picture& picture) {
    Round(number, picture.maxFraction);
    auto& [negative, whole, fraction] = number;
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Judged after rounding and before padding, so -0.04 under "F1" is "0.0" without a minus.
    const bool isZero = whole.empty() && fraction.empty();

    whole.insert(0, picture.minWhole - std::min(picture.minWhole, whole.size()), '0');
    fraction.resize(std::max(fraction.size(), picture.minFraction), '0');
    // Works from the right, so earlier commas don't shift later positions: "1234567", "1234,567",
    // "1,234,567". Padding zeros are grouped as well.
    for (size_t end = whole.size(); picture.grouped && end > 3; end -= 3) {
        whole.insert(end - 3, ",");
    }
    return (negative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::string WriteReal(double number, int significantDigits, const Picture& picture) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-Infinity" : "Infinity";
    }
    return Write(ToDecimal(number, significantDigits), picture);
}

// The text for what stands between a pair of braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const size_t colon = placeholder.find(':');
    const std::optional<size_t> index = ParseNumber<size_t>(placeholder.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        return std::nullopt;
    }
    return FormatNumber(arguments[*index], colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatNumber(FormatArgument number, std::string_view pattern) {
    if (const auto* text = std::get_if<std::string_view>(&number.value)) {
        return std::string(*text);
    }
    const Picture picture = ReadPicture(pattern);
    if (const auto* integer = std::get_if<int64_t>(&number.value)) {
        return Write(ToDecimal(*integer), picture);
    }
    if (const auto* single = std::get_if<float>(&number.value)) {
        return WriteReal(*single, kFloatDigits, picture);
    }
    return WriteReal(std::get<double>(number.value), kDoubleDigits, picture);
}

std::string Thousands(FormatArgument number) {
    return FormatNumber(number, "#,##0");
}

std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        // Drops one brace of the pair and lets the code below write the other, so "{{0}}" comes
        // out as "{0}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            pattern.remove_prefix(1);
        } else if (close != pattern.npos) {
            if (const std::optional<std::string> filled = Fill(pattern.substr(1, close - 1), arguments)) {
                text += *filled;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // After a failed placeholder only its '{' is written and reading resumes right behind it,
        // so "{x{0}" still fills the inner one.
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

}  // namespace ff
