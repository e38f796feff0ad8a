// The pages and pop-ups of the lobby, each with the way to it from the main lobby, for the measurements that visit
// them all.
#pragma once

#include <span>

namespace ff::drive {
class Player;
}

namespace ff::bench {

struct PageWay {
    // Script lines from the main lobby up to the page before; may be empty.
    const char* before;
    // The tap that opens the page.
    const char* tap;
    // A pop-up that shows only on some days or for some players is passed over when it cannot be tapped.
    bool mayBeAbsent = false;
};

std::span<const PageWay> LobbyPages();

// Runs `before` and presses the tap's control, so that the next step, which lets go, opens the page. False for an
// absent page that may be so.
bool PressTowards(drive::Player& player, const PageWay& page);

// Back to the main lobby, with the chat's window closed.
void GoHome(drive::Player& player);

}  // namespace ff::bench
