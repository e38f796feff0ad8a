// The friend list tab: one row a friend, those who can take a present now first, and a button that sends one to every
// friend who can, disabled while nobody can. Only the rows in view have objects; the list keeps each friend's
// countdown, so that a row that comes into view shows the time left.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/lists/RecycledHeroList.h"
#include "social/friends/FriendSlot.h"

namespace ff {

struct S2C_DeleteFriend;
struct S2C_FriendList;
struct S2C_FriendSendPresent;

class FriendListUI : public Component {
public:
    void Show();
    void Hide();
    CALLBACK(OnAllSendButtonClick);

    // The rows in view, in list order.
    std::vector<FriendSlot*> Slots() const;
    // The friends of the last list, in its order, less those deleted since.
    size_t FriendCount() const { return _friends.size(); }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void Recv_S2C_FriendList(const S2C_FriendList& reply);
    void Recv_S2C_FriendSendPresent(const S2C_FriendSendPresent& reply);
    void Recv_S2C_DeleteFriend(const S2C_DeleteFriend& reply);
    FriendSlot* FindSlot(int64_t friendUID) const;

    // A friend, and when (in real seconds) its time until the next present was last told.
    struct Listed {
        FriendInfo info;
        double toldAt;
    };
    // The time until the next present as it stands now; zero once it has run out, below zero as the server said.
    static int64_t SecondsLeft(const Listed& listed);
    static bool IsDueNow(const Listed& listed);

    FIELD(RecycledHeroList, _friendList);
    FIELD(Object, StaticLabel_EmptyFriendTip);
    FIELD(Label, Label_FriendCount);
    FIELD(Button, Button_SendAll);
    FIELDS(Label, _tabLabels);

    std::vector<Listed> _friends;
};

}  // namespace ff
