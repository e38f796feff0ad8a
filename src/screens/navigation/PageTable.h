// What each of the lobby's pages does to the top bar and to the screen before it, and where "back" leads from it.
#pragma once

#include <string_view>

#include "core/tables/Enums.h"

namespace ff {

// The top bar's elements that pages switch, as bits.
enum BarElement : unsigned {
    kBarPlayPoint = 1 << 0,
    kBarSpecialPlayPoint = 1 << 1,
    kBarGold = 1 << 2,
    kBarRuby = 1 << 3,
    kBarTopaz = 1 << 4,
    kBarAwakeStone = 1 << 5,
    kBarSoulStone = 1 << 6,
    kBarMail = 1 << 7,
    kBarProfile = 1 << 8,
};

struct PageRow {
    enum class Bar {
        kUntouched,   // The page lies over another, whose set-up stays.
        kBlankTitle,  // Only the title's text goes.
        kSetUp,       // Set up, and left as shown or hidden as it was.
        kActivate,    // Set up and shown.
        kRefresh,     // Set up and shown, with the account read anew.
    };

    // What becomes of the screen of `covered`.
    enum class Cover { kHide, kDeactivate, kActivate };

    LobbyPage page;
    // None for the main lobby, and for the three pages that return to wherever they were opened from.
    LobbyPage parent;
    Bar bar = Bar::kUntouched;
    // After "TopInfoTitle."; empty hides the title.
    std::string_view title{};
    // An element in neither set stays as the page before left it.
    unsigned on = 0;
    unsigned off = 0;
    LobbyPage covered = LobbyPage::kStateNone;
    Cover cover = Cover::kHide;
};

// Null for a value that is no page.
const PageRow* FindPageRow(LobbyPage page);

}  // namespace ff
