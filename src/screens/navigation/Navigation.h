// How a screen joins the lobby's navigation. It does so from its own OnCreated:
//
//     JoinPage(LobbyPage::kMailBox, *this);               // opened by Show(), closed by Hide()
//     JoinPage(LobbyPage::kHeroInfo, *this, {.hide = [this] { Hide(); }, .resume = [this] { ShowActive(); }});
//     JoinBackKey(BackKeyWindow::kGetCard, *this);        // closed by Hide()
//
// What the top bar shows on a page, which screen the page covers and where "back" leads are in PageTable.cpp.
// A screen leaves again when it is destroyed, so its hooks may capture `this`.
#pragma once

#include <functional>
#include <optional>

#include "core/tables/Enums.h"
#include "engine/scene/Object.h"

namespace ff {

// The pop-ups that the back key closes, in the order in which it tries them.
NAMED_ENUM(BackKeyWindow, kSpecialDayReward, kDayReward, kChat, kExitMessageBox, kMessageBox, kConnectionReward,
           kPackagePopup, kGetCard, kGetItem, kGetBoxItem, kItemBeforeAfter, kMileageBoxList, kSpecialEdition,
           kNoticeBox, kLevelUp, kGrowthSupportBox, kPurchaseBonus, kOption, kChangeNickName);

// Each may be left out.
struct PageHooks {
    // The page has become current, and the top bar is set up for it.
    std::function<void()> show{};
    // The player goes back from it, or on to a page that covers it.
    std::function<void()> hide{};
    // The player goes back to it from one of its child pages. Runs before the change of page, and so before `show`.
    std::function<void()> resume{};
};

// The screen's object is the page object.
void JoinPage(LobbyPage page, Component& screen, PageHooks hooks);
// The window is open while its object is active in the hierarchy.
void JoinBackKey(BackKeyWindow window, Object& object, std::function<void()> close);

template <class T>
void JoinPage(LobbyPage page, T& screen) {
    JoinPage(page, screen, {.show = [&screen] { screen.Show(); }, .hide = [&screen] { screen.Hide(); }});
}

template <class T>
void JoinBackKey(BackKeyWindow window, T& screen) {
    JoinBackKey(window, screen.Owner(), [&screen] { screen.Hide(); });
}

// The top bar keeps the current page and changes it. It joins when it is created, so that other screens can go to a
// page and back without knowing it.
struct Navigator {
    std::function<LobbyPage()> current;
    std::function<void(LobbyPage)> open;
    std::function<void()> back;
};
void JoinNavigator(Component& topBar, Navigator navigator);

// None while there is no top bar.
std::optional<LobbyPage> CurrentPage();
// Both do nothing while there is no top bar.
void OpenPage(LobbyPage page);
void GoBack();

bool HasScreen(LobbyPage page);
bool HasScreen(BackKeyWindow window);

// Null for a page that no screen has joined.
Object* PageObject(LobbyPage page);
// Does nothing for such a page, or for a hook that was left out.
void RunPageHook(LobbyPage page, std::function<void()> PageHooks::*hook);

// False when no window is open.
bool CloseFirstOpenWindow();
bool IsWindowOpen(BackKeyWindow window);

}  // namespace ff
