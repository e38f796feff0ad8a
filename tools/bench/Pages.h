// The pages and pop-ups of the lobby, each with the way to it from the main lobby, for the measurements that visit
// them all.
#pragma once

#include <span>

namespace ff::drive {
class Player;
}

namespace ff::server {
struct Request;
}

namespace ff::bench {

// The tap of a way that opens its page with the back key instead.
inline constexpr char kBackKey[] = "(the back key)";

// From the main lobby to the details of the Cinder transcended past the 44th, which the hero list puts first by level.
// The list keeps its order, and the other ways find their heroes by grade: kByGradeAgain puts that order back.
inline constexpr char kToTranscendedCinder[] =
    "tap Button_Hero\n until reachable Toggle_Level\n tap Toggle_Level\n "
    "until reachable HeroListUI/HeroListSlot_1026\n tap HeroListUI/HeroListSlot_1026\n until shown HeroInfoUI\n "
    "wait 0.5";
inline constexpr char kByGradeAgain[] =
    "home\n tap Button_Hero\n until reachable Toggle_Grade\n tap Toggle_Grade\n wait 0.5";

struct PageWay {
    // Script lines from the main lobby up to the page before; may be empty.
    const char* before;
    // The tap that opens the page, or kBackKey.
    const char* tap;
    // What the tap opens: shown once it has let go, and not before it.
    const char* shows;
    // A pop-up that shows only on some days or for some players is passed over when it cannot be tapped.
    bool mayBeAbsent = false;
    // Run on the stand-in server before `before`, every time: what the page needs that the veteran lacks, or has lost
    // to an earlier visit (a guild, the mail). May be null.
    void (*arrange)(server::Request& request) = nullptr;
    // Script lines run once the page has been seen, before the way home: a close as a player who stays would choose
    // it, or what puts back what `before` changed. May be empty.
    const char* leave = "";
};

std::span<const PageWay> LobbyPages();

// Runs `before` and presses the tap's control, so that the next step, which lets go, opens the page. False for an
// absent page that may be so. Throws when the page is shown already, since the tap would then prove nothing.
bool PressTowards(drive::Player& player, const PageWay& page);

// Lets go of the tap's control, or of the back key, in one step.
void LetGo(drive::Player& player, const PageWay& page);

// Throws when the page has not come within a couple of seconds of the tap: a control that has moved, or that no
// longer answers, would otherwise have the measurement take the lobby's frames for the page's.
void ExpectOpened(drive::Player& player, const PageWay& page);

// Back to the main lobby, with the chat's window closed.
void GoHome(drive::Player& player);
// The same after the page's `leave`.
void Leave(drive::Player& player, const PageWay& page);

}  // namespace ff::bench
