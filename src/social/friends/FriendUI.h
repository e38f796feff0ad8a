// The friends page of the lobby: a window with two tabs, the friend list and the requests with the search. It also
// takes the replies to the visit buttons of every row of both tabs, and opens the visited player's lobby.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "social/friends/FriendListUI.h"
#include "social/friends/FriendMakeUI.h"

namespace ff {

struct S2C_OtherUserInfo;

class FriendUI : public Screen<FriendUI> {
public:
    enum TabType { kGameFriend = 0, kMakeFriend = 1 };

    void Show();
    void Hide();
    CALLBACK(OnChangeToggle);
    void S2C_OtherUserInfo(const ff::S2C_OtherUserInfo& reply);

    FIELD(FriendListUI, friendListUI);
    FIELD(FriendMakeUI, friendMakeUI);

private:
    void OnCreated() override;
    void OnStarted() override;

    FIELDS(Toggle, Tab_Toggles);
    FIELDS(Label, _tabLabels);
};

}  // namespace ff
