// The number patterns and placeholders of the game's texts. Patterns come from tables, so none can fail.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ff {

// One argument of a format. It refers to a text without copying it.
struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

// Patterns:
//   ""       the number as it is, to 7 significant digits for a float and 15 for a double
//   "D2"     at least that many digits
//   "F1"     that many decimals; "N0" also groups thousands
//   "#,##0"  a picture: '0' is a digit that is always written, '#' one written when it counts, ',' groups thousands
// Halves round away from zero.
std::string FormatNumber(FormatArgument number, std::string_view pattern = {});

// "1,234,567": how the game shows amounts.
std::string Thousands(FormatArgument number);

// Fills "{0}" and "{1:D2}"; "{{" and "}}" are braces. A placeholder without its argument stays as written.
std::string FormatWith(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return FormatWith(pattern, list);
}

}  // namespace ff
