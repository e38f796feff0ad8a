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
    // What the tap opens: shown once it has let go, and not before it.
    const char* shows;
    // A pop-up that shows only on some days or for some players is passed over when it cannot be tapped.
    bool mayBeAbsent = false;
};

std::span<const PageWay> LobbyPages();

// Runs `before` and presses the tap's control, so that the next step, which lets go, opens the page. False for an
// absent page that may be so. Throws when the page is shown already, since the tap would then prove nothing.
bool PressTowards(drive::Player& player, const PageWay& page);

// Throws when the page has not come within a couple of seconds of the tap: a control that has moved, or that no
// longer answers, would otherwise have the measurement take the lobby's frames for the page's.
void ExpectOpened(drive::Player& player, const PageWay& page);

// Back to the main lobby, with the chat's window closed.
void GoHome(drive::Player& player);

}  // namespace ff::bench
