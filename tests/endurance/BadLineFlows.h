// The flows that spend, earn or change the account, as a player plays them, for the bad line to cut at each request.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

#include "net/protocol/PacketType.h"

namespace ff::drive {

// What a flow does, from the main lobby of a fresh account, up to a sign that it is done. Only taps, drags, waits
// and `until` lines, so that a player on a failing line can play it through the game's own offers; and a relaunch
// with a login, which answers those offers itself.
struct Flow {
    std::string_view name;
    // Logs in, and prepares what the flow needs, on a sound line.
    std::string_view account;
    std::string_view script;
    // A request that goes at once and buys once more at each press, so that a player who tried again would rightly
    // pay again.
    std::optional<PacketType> buysAgain;
};

std::span<const Flow> BadLineFlows();

// For the test framework's messages, which would otherwise print the row's bytes.
void PrintTo(const Flow& flow, std::ostream* out);

}  // namespace ff::drive
