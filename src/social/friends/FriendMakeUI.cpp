/*
 * Keeps two lists of rows, one for players who asked to be friends and one for recommended or
 * searched players, and fills them from the server's replies. Show sends for both lists and hides
 * their tables; each reply switches its table on, brings the number of rows in line through
 * ShowRows, fills them, lays them out and puts the camera back at the start. Answers to accept,
 * refuse and request come back as results, which show a text and may take a single row away
 * through RemoveRow.
 */
#include "social/friends/FriendMakeUI.h"

#include <algorithm>

#include "core/account/UserInfo.h"
#include "core/dialogs/ResultText.h"
#include "core/text/Texts.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "lobby/LobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Friend.h"
#include "social/FixedTexts.h"

namespace ff {
namespace {

// Shared by the refresh button and the search field, since both go through Search.
constexpr double kSearchPauseSeconds = 1.0;
constexpr Vec3 kRequestListStart{10279.0f, -168.0f, 0.0f};
constexpr Vec3 kRecommendListStart{15273.0f, -138.0f, 0.0f};

constexpr std::string_view kFixedKeys[] = {"FriendMakeUI_FriendRequest", "FriendMakeUI_RecommendFriend",
                                           "FriendMakeUI_Search", "FriendMakeUI_Input", "FriendMakeUI_Refresh"};

constexpr ResultText kRequestResults[] = {
    {RequestFriendResult_Success, "FriendMakeUI_FriendRequst_Message"},
    {RequestFriendResult_Max, "FriendMakeUI_BecuseNoMoreFriend_Message"},
    {RequestFriendResult_NotFoundFriend, "FriendMakeUI_BecuaseNotFindUser_Message"},
    {RequestFriendResult_AlredyRequest, "FriendMakeUI_BecauseAlreadyFriendRequest_Message"},
    {RequestFriendResult_AlredyFriend, "FriendMakeUI_BecauseAlreadyFriend_Message"},
    {RequestFriendResult_WithdrawFriend, "FriendMakeUI_BecuaseLeaveUser_Message"},
    {RequestFriendResult_TargetFriendFull, "FriendMakeUI_Becuase_OpponentFriendMax_Message"},
    {RequestFriendResult_Self, "FriendMakeUI_BecuaseMe_Message"},
};

constexpr ResultText kAnswerResults[] = {
    {RequestFriendAnswerResult_Success, "FriendMakeUI_AcceptedFriend_Message"},
    {RequestFriendAnswerResult_Max, "FriendMakeUI_BecuseMaxFriend_Message"},
    {RequestFriendAnswerResult_TargetFriendFull, "FriendMakeUI_BecauseOpponentMaxFriend_Message"},
    {RequestFriendAnswerResult_AlreadyFriend, "FriendMakeUI_BecauseAlreadyFriend_Message"},
    {RequestFriendAnswerResult_SuccessRefuse, "FriendMakeUI_RefusedFriendRequest_Message"},
    {RequestFriendAnswerResult_Self, "FriendMakeUI_BecauseIsNotFrendMe_Message"},
};

// Makes rows until there are `count`, shows the first `count` and hides the rest. Gives how many it could show.
template <class Slot>
size_t ShowRows(std::vector<Handle<Slot>>& slots, size_t count, const std::string& templateName, LayoutTable& table) {
    // Handles whose row no longer exists go first, so that the size counts only live rows and the
    // loops below can use each one.
    std::erase_if(slots, [](const Handle<Slot>& slot) { return !slot; });
    while (slots.size() < count) {
        Slot* slot = InstantiateAs<Slot>(templateName, &table.Owner());
        if (!slot) {
            // Without a row from the template there is no point in trying again. The list then
            // stays shorter than asked, so callers must fill only as many rows as are returned.
            break;
        }
        slots.emplace_back(slot);
    }
    // Surplus rows are hidden and kept for the next list. With five rows and three wanted, the
    // last two are hidden; if eight are wanted later, only three are made.
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->Owner().SetActive(i < count);
    }
    return std::min(count, slots.size());
}

// Destroys the first row of that player, if there is one.
template <class Slot>
void RemoveRow(std::vector<Handle<Slot>>& slots, int64_t uid, LayoutTable& table) {
    // Hidden rows still carry the Info of an older list, but they stand behind the shown ones, so
    // a shown row of that player is found first.
    const auto found =
        std::ranges::find_if(slots, [&](const Handle<Slot>& slot) { return slot && slot->Info().friendUID == uid; });
    if (found != slots.end()) {
        // Taken before the erase, which makes the iterator invalid.
        Object& row = (*found)->Owner();
        slots.erase(found);
        row.Destroy();
    }
    table.Reposition();
}

template <class Slot>
std::vector<Slot*> Live(const std::vector<Handle<Slot>>& slots) {
    // Leaves out only rows that are gone. Rows hidden by ShowRows are still included, with the
    // data they last showed.
    std::vector<Slot*> live;
    for (const Handle<Slot>& slot : slots) {
        if (slot) {
            live.push_back(slot.Get());
        }
    }
    return live;
}

void PlaceCamera(DragCamera& camera, Vec3 start) {
    // Stopped first, so that a scroll still under way does not carry the camera off the start
    // again.
    camera.Stop();
    camera.SetLocalPosition(start);
}

}  // namespace

REGISTER_COMPONENT(FriendMakeUI);

void FriendMakeUI::OnCreated() {
    AddHandler(this, &FriendMakeUI::Recv_RequesterFriendList);
    AddHandler(this, &FriendMakeUI::Recv_SearchFriend);
    AddHandler(this, &FriendMakeUI::Recv_S2C_RequestFriendAnswer);
    AddHandler(this, &FriendMakeUI::Recv_S2C_RequestFriend);
}

void FriendMakeUI::OnStarted() {
    SetFixedTexts(_staticLabels, kFixedKeys);
    StaticLabel_EmptyRequest->SetText(GameText("FriendMakeUI_IsNotFriendRequst_Message"));
    Input_SearchNickname->SetPlaceholder(GameText("InputSearchNickname"));
}

void FriendMakeUI::Show() {
    Owner().SetActive(true);
    OnRefleshButtonClick();
    Send_C2S_AnswerWaitFriend();
    // Keeps the rows of the last visit out of sight until the replies come.
    Requester_Slot_Table->Owner().SetActive(false);
    Recommend_Slot_Table->Owner().SetActive(false);
}

void FriendMakeUI::Hide() {
    Owner().SetActive(false);
}

void FriendMakeUI::Send_C2S_AnswerWaitFriend() {
    SendQueued<C2S_AnswerWaitFriendList>();
}

// True when the request was queued. After one at 20.0, a call at 21.0 is still refused and one at
// 21.1 goes through. A refused call is not kept for later and does not lengthen the pause.
bool FriendMakeUI::Search(const std::string& nickname) {
    const double now = Time::RealNow();
    if (now - _lastRefleshTime <= kSearchPauseSeconds) {
        return false;
    }
    SendQueued<C2S_SearchFriend>(nickname);
    _lastRefleshTime = now;
    return true;
}

void FriendMakeUI::OnRefleshButtonClick() {
    Search("");
}

void FriendMakeUI::OnSearchInputChange() {
    Search(Input_SearchNickname->Value());
}

std::vector<RequesterFriendSlot*> FriendMakeUI::RequesterSlots() const {
    return Live(_requesterSlots);
}

std::vector<RecommendFriendSlot*> FriendMakeUI::RecommendSlots() const {
    return Live(_recommendSlots);
}

void FriendMakeUI::Recv_RequesterFriendList(const S2C_AnswerWaitFriendList& reply) {
    const std::vector<RequestFriendInfo>& requests = reply.friendList;
    Requester_Slot_Table->Owner().SetActive(true);
    StaticLabel_EmptyRequest->Owner().SetActive(requests.empty());
    const size_t shown = ShowRows(_requesterSlots, requests.size(), Res_RequesterFriendSlot, *Requester_Slot_Table);
    // Stored before the lobby is told to update its mark. The lobby may not exist at this moment,
    // hence the check.
    UserInfo::Instance->_answerWaitFrind = !requests.empty();
    if (LobbyUI::Instance) {
        LobbyUI::Instance->UpdateFriendNewSign();
    }
    // Runs to shown and not to the number of requests, since ShowRows may have made fewer rows and
    // the index would pass the end.
    for (size_t i = 0; i < shown; ++i) {
        _requesterSlots[i]->SetInfo(requests[i], RequesterDraggableCamera.Get());
    }
    Requester_Slot_Table->Reposition();
    PlaceCamera(*RequesterDraggableCamera, kRequestListStart);
}

void FriendMakeUI::Recv_SearchFriend(const S2C_SearchFriend& reply) {
    // Done for every result, so after a failed search the rows of the last good one are in view
    // again.
    Recommend_Slot_Table->Owner().SetActive(true);
    if (reply.result == SearchFriendResult_NotFoundNickname) {
        ShowGameText("FriendMakeUI_NotFindUser_Message");
        return;
    }
    if (reply.result != SearchFriendResult_Success) {
        return;
    }
    const std::vector<SearchFriendInfo>& found = reply.friendList;
    const size_t shown = ShowRows(_recommendSlots, found.size(), Res_RecommendFriendSlot, *Recommend_Slot_Table);
    for (size_t i = 0; i < shown; ++i) {
        _recommendSlots[i]->SetInfo(found[i], RecommendDraggableCamera.Get());
    }
    Recommend_Slot_Table->Reposition();
    PlaceCamera(*RecommendDraggableCamera, kRecommendListStart);
}

// The request mark and the empty note wait for the next request list.
void FriendMakeUI::Recv_S2C_RequestFriendAnswer(const S2C_RequestFriendAnswer& reply) {
    ShowResultText(kAnswerResults, reply.result);
    // These results settle the request, so its row goes. The others, such as a full friend list on
    // either side, leave the row in place to be answered again.
    const bool answered = reply.result == RequestFriendAnswerResult_Success ||
                          reply.result == RequestFriendAnswerResult_SuccessRefuse ||
                          reply.result == RequestFriendAnswerResult_Self;
    if (answered) {
        RemoveRow(_requesterSlots, reply.friendUID, *Requester_Slot_Table);
    }
}

void FriendMakeUI::Recv_S2C_RequestFriend(const S2C_RequestFriend& reply) {
    ShowResultText(kRequestResults, reply.result);
    // Any other refusal shows its text and keeps the row.
    if (reply.result == RequestFriendResult_Success || reply.result == RequestFriendResult_Self) {
        RemoveRow(_recommendSlots, reply.friendUID, *Recommend_Slot_Table);
    }
}

}  // namespace ff
