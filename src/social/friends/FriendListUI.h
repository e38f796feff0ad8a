// The friend list tab: one row a friend, those who can take a present now first, and a button that sends one to every
// friend who can, disabled while nobody can. Rows are made as needed and kept for the next list.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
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

    // The rows in layout order, hidden ones included.
    std::vector<FriendSlot*> Slots() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void Recv_S2C_FriendList(const S2C_FriendList& reply);
    void Recv_S2C_FriendSendPresent(const S2C_FriendSendPresent& reply);
    void Recv_S2C_DeleteFriend(const S2C_DeleteFriend& reply);
    FriendSlot* FindSlot(int64_t friendUID) const;

    FIELD(LayoutTable, Slot_Table);
    FIELD(DragCamera, DraggableCamera);
    FIELD(Object, StaticLabel_EmptyFriendTip);
    FIELD(Label, Label_FriendCount);
    FIELD(Button, Button_SendAll);
    FIELDS(Label, _tabLabels);
    PROPERTY(std::string, Res_FriendSlot, "FriendSlot");

    std::vector<Handle<FriendSlot>> _slots;
};

}  // namespace ff
