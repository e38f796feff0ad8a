#include "social/friends/FriendUI.h"

#include "engine/ui/ToggleList.h"
#include "lobby/LobbyUI.h"
#include "lobby/visit/OtherUserLobbyUI.h"
#include "screens/navigation/Navigation.h"
#include "social/FixedTexts.h"
#include "social/friends/FriendListUI.h"
#include "social/friends/FriendMakeUI.h"

namespace ff {
namespace {

// Two labels to a tab: one for each of its looks.
constexpr std::string_view kTabKeys[] = {"FriendUI_MyFriend", "FriendUI_MyFriend", "FriendUI_Friending",
                                         "FriendUI_Friending"};

}  // namespace

REGISTER_COMPONENT(FriendUI);

void FriendUI::OnCreated() {
    JoinPage(LobbyPage::kFriend, *this);
    Screen::Hide();
    friendListUI->Hide();
    friendMakeUI->Hide();
}

void FriendUI::OnStarted() {
    SetFixedTexts(_tabLabels, kTabKeys);
}

void FriendUI::Show() {
    Screen::Show();
    SwitchOn(Tab_Toggles, kGameFriend);
    friendListUI->Show();
    friendMakeUI->Hide();
}

void FriendUI::Hide() {
    Screen::Hide();
    LobbyUI::Instance->ShowLobbyButtonPanel();
}

// A tab that goes off is told before the other comes on; only the one that comes on counts.
void FriendUI::OnChangeToggle() {
    const std::optional<int> tab = ChosenIndex(Tab_Toggles);
    if (!tab) {
        return;
    }
    if (*tab == kMakeFriend) {
        friendListUI->Hide();
        friendMakeUI->Show();
    } else {
        friendListUI->Show();
        friendMakeUI->Hide();
    }
}

void FriendUI::S2C_OtherUserInfo(const ff::S2C_OtherUserInfo& reply) {
    OtherUserLobbyUI::Visit(reply);
    Screen::Hide();
}

}  // namespace ff
