#include "tests/endurance/Endurance.h"

#include <cstdlib>

#include "engine/text/Strings.h"
#include "tools/drive/Script.h"

namespace ff::drive {
namespace {

template <class Number>
Number FromEnvironment(const char* name, Number fallback) {
    const char* value = std::getenv(name);
    return value ? ParseNumber<Number>(value).value_or(fallback) : fallback;
}

}  // namespace

int Rounds() {
    return std::max(1, FromEnvironment<int>("FF_ENDURANCE_ROUNDS", 1));
}

uint64_t Seed() {
    return FromEnvironment<uint64_t>("FF_ENDURANCE_SEED", 1);
}

void Play(Player& player, std::string_view script) {
    try {
        RunScript(player, script);
    } catch (const Failure& failure) {
        throw std::runtime_error(fmt::format("{}\n\nOn the screen:\n{}", failure.what(), DescribeScreen()));
    }
}

}  // namespace ff::drive
