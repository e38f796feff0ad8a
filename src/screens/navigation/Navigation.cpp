/*
 * Holds the single registry, the Joined service, through which screens, back-key windows and the
 * top bar reach each other without direct links. Joining stores callbacks beside a handle, and
 * joining again under the same key replaces both. The functions that run a callback test the
 * handle first, so the callbacks of a destroyed screen are left alone.
 */
#include "screens/navigation/Navigation.h"

#include <map>

#include "engine/scene/Services.h"

namespace ff {
namespace {

struct JoinedPage {
    Handle<Component> screen;
    PageHooks hooks;
};

struct JoinedWindow {
    Handle<Object> object;
    std::function<void()> close;
};

struct Joined {
    Handle<Component> topBar;
    Navigator navigator;
    std::map<LobbyPage, JoinedPage> pages;
    // Iterates in the order of the enum, which is the order CloseFirstOpenWindow tries; an
    // unordered map would lose it.
    std::map<BackKeyWindow, JoinedWindow> windows;
};

}  // namespace

void JoinPage(LobbyPage page, Component& screen, PageHooks hooks) {
    Service<Joined>().pages[page] = {&screen, std::move(hooks)};
}

void JoinBackKey(BackKeyWindow window, Object& object, std::function<void()> close) {
    Service<Joined>().windows[window] = {&object, std::move(close)};
}

void JoinNavigator(Component& topBar, Navigator navigator) {
    Joined& joined = Service<Joined>();
    joined.topBar = &topBar;
    joined.navigator = std::move(navigator);
}

std::optional<LobbyPage> CurrentPage() {
    const Joined& joined = Service<Joined>();
    if (!joined.topBar) {
        return std::nullopt;
    }
    return joined.navigator.current();
}

void OpenPage(LobbyPage page) {
    const Joined& joined = Service<Joined>();
    if (joined.topBar) {
        joined.navigator.open(page);
    }
}

void GoBack() {
    const Joined& joined = Service<Joined>();
    if (joined.topBar) {
        joined.navigator.back();
    }
}

bool HasScreen(LobbyPage page) {
    return PageObject(page) != nullptr;
}

bool HasScreen(BackKeyWindow window) {
    // Indexing adds an empty entry for a window that never joined, and its null handle makes the
    // answer false.
    return Service<Joined>().windows[window].object.Get() != nullptr;
}

Object* PageObject(LobbyPage page) {
    const Handle<Component>& screen = Service<Joined>().pages[page].screen;
    return screen ? &screen->Owner() : nullptr;
}

void RunPageHook(LobbyPage page, std::function<void()> PageHooks::*hook) {
    const JoinedPage& joined = Service<Joined>().pages[page];
    if (joined.screen && joined.hooks.*hook) {
        (joined.hooks.*hook)();
    }
}

bool CloseFirstOpenWindow() {
    for (const auto& [window, joined] : Service<Joined>().windows) {
        if (IsWindowOpen(window)) {
            joined.close();
            return true;
        }
    }
    return false;
}

bool IsWindowOpen(BackKeyWindow window) {
    // HasScreen goes first because the handle must not be null when it is dereferenced.
    return HasScreen(window) && Service<Joined>().windows[window].object->IsActiveInHierarchy();
}

}  // namespace ff
