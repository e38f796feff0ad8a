/*
 * Turns message numbers into names and back, using one table that the compiler fills from
 * catalogue/Numbers.inc. The asserts after the table stop the build when the list and the declared
 * messages disagree. PacketName indexes the table, while FindPacketType searches it from the
 * front.
 */
#include "net/protocol/PacketType.h"

#include <algorithm>
#include <array>

#include "net/protocol/PacketNumbers.h"

namespace ff {
namespace {

struct Names {
    std::array<std::string_view, kPacketTypeCount> byNumber;
    int listed = 0;
};

// Built as a constant expression, so a listed number of 376 or more fails to compile instead of
// writing past the array.
constexpr Names kNames = [] {
    Names names;
    names.byNumber.fill("");
#define NUMBER(number, Name)        \
    names.byNumber[number] = #Name; \
    ++names.listed;
#include "net/protocol/catalogue/Numbers.inc"
#undef NUMBER
    return names;
}();

// A number listed twice leaves one more gap than the count allows for.
constexpr int kReservedCount = 7;
static_assert(std::ranges::count(kNames.byNumber, std::string_view()) == kReservedCount &&
                  kNames.listed == kPacketTypeCount - kReservedCount,
              "a number is missing or used twice");

// Each message repeats its number from the list.
#define MESSAGE(number, Name, ...)                                          \
    static_assert(PacketType::protocol_##Name##_Send == PacketType{number}, \
                  #Name " has another number in catalogue/Numbers.inc");
#include "net/protocol/catalogue/All.inc"

}  // namespace

std::string_view PacketName(PacketType type) {
    const auto number = static_cast<size_t>(type);
    return number < kNames.byNumber.size() ? kNames.byNumber[number] : std::string_view();
}

std::optional<PacketType> FindPacketType(std::string_view name) {
    const auto found = std::ranges::find(kNames.byNumber, name);
    // An empty name would match the gap of the first reserved number, so it is refused here.
    if (name.empty() || found == kNames.byNumber.end()) {
        return std::nullopt;
    }
    return static_cast<PacketType>(found - kNames.byNumber.begin());
}

}  // namespace ff
