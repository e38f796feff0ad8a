// The outside services as a desktop can offer them: each does the nearest honest thing, or reports failure.
#pragma once

#include "engine/platform/OutsideServices.h"

namespace ff {

// What the game is asked to show in place of a service's own screen.
enum class Placeholder { kStoreMovie, kVideoAdvert, kOfferWall, kLeaderboard, kAchievements };

struct DesktopOptions {
    // Who signs in. With no identity the sign-in fails.
    std::string gameServiceUser;
    std::string socialNetworkUser;
    std::string forumPage;

    // Shows a panel and reports whether the player stayed to its end. Without it those screens fail.
    std::function<void(Placeholder, Completion)> showPlaceholder;
    // Without it no page opens.
    std::function<bool(const std::string& address)> openBrowser;
};

void UseDesktopServices(OutsideServices& services, const DesktopOptions& options);

// Hands the address to the system's browser as one argument; no shell sees it.
bool OpenSystemBrowser(const std::string& address);

}  // namespace ff
