/*
 * Fills the rows of the requests tab and sends what their buttons ask for. Both kinds of row pass
 * their data through PlayerRow::Fill, which draws the face and keeps the id for the visit button.
 * The clicks only queue a request and leave the row as it is.
 */
#include "social/friends/FriendMakeSlots.h"

#include "core/text/Texts.h"
#include "net/Requests.h"
#include "net/protocol/messages/Friend.h"
#include "social/friends/FriendRows.h"

namespace ff {
namespace {

constexpr uint8_t kAccept = 1;
constexpr uint8_t kRefuse = 0;

}  // namespace

REGISTER_COMPONENT(RequesterFriendSlot);
REGISTER_COMPONENT(RecommendFriendSlot);

void PlayerRow::OnStarted() {
    Label_Visit->SetText(GameText("StaticLabel_Visit"));
}

void PlayerRow::OnVisitButtonClick() {
    VisitPlayer(_uid);
}

void PlayerRow::Fill(const RequestFriendInfo& info, DragCamera* camera) {
    _uid = info.friendUID;
    LinkDragAreas(Owner(), camera);
    ShowPlayerFace({info.friendLevel, info.friendNickName, info.heroTableID, info.lastLoginSeconds}, *Label_Level,
                   *Label_Nickname, *Label_LastLogin, *Sprite_HeroIcon, false);
}

void RequesterFriendSlot::OnStarted() {
    // Overrides the base method, so it must call it, or the visit label would get no text.
    PlayerRow::OnStarted();
    Label_Accept->SetText(GameText("FriendAccept"));
    Label_Refuse->SetText(GameText("FriendRefuse"));
}

void RequesterFriendSlot::SetInfo(const RequestFriendInfo& info, DragCamera* camera) {
    _info = info;
    Fill(info, camera);
}

void RequesterFriendSlot::OnOkClick() {
    SendQueued<C2S_RequestFriendAnswer>(_info.friendUID, kAccept);
}

void RequesterFriendSlot::OnCancelClick() {
    SendQueued<C2S_RequestFriendAnswer>(_info.friendUID, kRefuse);
}

void RecommendFriendSlot::OnStarted() {
    PlayerRow::OnStarted();
    Label_Request->SetText(GameText("Label_RequestFriend"));
}

void RecommendFriendSlot::SetInfo(const SearchFriendInfo& info, DragCamera* camera) {
    _info = info;
    // Recasts the search record as the type Fill takes. The values go by position, so they must
    // follow the field order of RequestFriendInfo.
    Fill({info.friendUID, info.heroTableID, info.friendNickName, info.friendLevel, info.lastLoginSeconds}, camera);
}

void RecommendFriendSlot::OnOkClick() {
    SendQueued<C2S_RequestFriend>(_info.friendUID);
}

}  // namespace ff
