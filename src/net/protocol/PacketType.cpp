#include "net/protocol/PacketType.h"

#include <algorithm>
#include <array>

namespace ff {
namespace {

constexpr auto kNames = [] {
    std::array<std::string_view, kPacketTypeCount> names;
    names.fill("");
#define NUMBER(number, Name) names[number] = #Name;
#define MESSAGE(number, Name, ...) NUMBER(number, Name)
#include "net/protocol/catalogue/All.inc"
    return names;
}();

constexpr int kReservedCount = 7;
static_assert(std::ranges::count(kNames, std::string_view()) == kReservedCount, "a number is missing or used twice");

}  // namespace

std::string_view PacketName(PacketType type) {
    const auto number = static_cast<size_t>(type);
    return number < kNames.size() ? kNames[number] : std::string_view();
}

std::optional<PacketType> FindPacketType(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (name.empty() || found == kNames.end()) {
        return std::nullopt;
    }
    return static_cast<PacketType>(found - kNames.begin());
}

}  // namespace ff
