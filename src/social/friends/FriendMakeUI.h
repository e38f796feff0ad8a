// The requests tab of the friends window: the requests that other players sent, to accept or refuse, and the players
// that the server recommends or that a search by name finds, to ask. Answering keeps the lobby's request mark.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/TextInput.h"
#include "social/friends/FriendMakeSlots.h"

namespace ff {

struct S2C_AnswerWaitFriendList;
struct S2C_RequestFriend;
struct S2C_RequestFriendAnswer;
struct S2C_SearchFriend;

class FriendMakeUI : public Component {
public:
    void Show();
    void Hide();
    CALLBACK(OnRefleshButtonClick);
    CALLBACK(OnSearchInputChange);
    void Send_C2S_AnswerWaitFriend();

    std::vector<RequesterFriendSlot*> RequesterSlots() const;
    std::vector<RecommendFriendSlot*> RecommendSlots() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    // Under the one-a-second rule: false when it was too soon.
    bool Search(const std::string& nickname);
    void Recv_RequesterFriendList(const S2C_AnswerWaitFriendList& reply);
    void Recv_SearchFriend(const S2C_SearchFriend& reply);
    void Recv_S2C_RequestFriendAnswer(const S2C_RequestFriendAnswer& reply);
    void Recv_S2C_RequestFriend(const S2C_RequestFriend& reply);

    FIELD(LayoutTable, Requester_Slot_Table);
    FIELD(DragCamera, RequesterDraggableCamera);
    FIELD(Label, StaticLabel_EmptyRequest);
    FIELD(LayoutTable, Recommend_Slot_Table);
    FIELD(DragCamera, RecommendDraggableCamera);
    FIELD(TextInput, Input_SearchNickname);
    FIELDS(Label, _staticLabels);
    PROPERTY(std::string, Res_RequesterFriendSlot, "RequesterFriendSlot");
    PROPERTY(std::string, Res_RecommendFriendSlot, "RecommendFriendSlot");

    std::vector<Handle<RequesterFriendSlot>> _requesterSlots;
    std::vector<Handle<RecommendFriendSlot>> _recommendSlots;
    double _lastRefleshTime = 0.0;
};

}  // namespace ff
