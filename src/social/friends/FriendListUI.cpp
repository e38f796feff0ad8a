#include "social/friends/FriendListUI.h"

#include <algorithm>

#include "core/dialogs/ResultText.h"
#include "core/text/Texts.h"
#include "engine/scene/Time.h"
#include "net/Requests.h"
#include "net/protocol/messages/Friend.h"
#include "social/FixedTexts.h"

namespace ff {
namespace {

constexpr std::string_view kFixedKeys[] = {"FriendListUI.Info", "FriendListUI_SendAll", "FriendListUI_IsNotFriend"};

constexpr ResultText kPresentResults[] = {
    {FriendSendPresentResult_Success, "FriendListUI_SendGift_Message"},
    {FriendSendPresentResult_NotFriend, "FriendListUI_NotFindFriend_Message"},
    {FriendSendPresentResult_WaitSendTime, "FriendListUI_OnceIn24hours_Message"},
    {FriendSendPresentResult_MaxRecv, "FriendListUI_ReceiveMax_Message"},
    {FriendSendPresentResult_MaxSend, "FriendListUI_SendMax_Message"},
};

}  // namespace

REGISTER_COMPONENT(FriendListUI);

void FriendListUI::OnCreated() {
    AddHandler(this, &FriendListUI::Recv_S2C_FriendList);
    AddHandler(this, &FriendListUI::Recv_S2C_FriendSendPresent);
    AddHandler(this, &FriendListUI::Recv_S2C_DeleteFriend);
}

void FriendListUI::OnStarted() {
    SetFixedTexts(_tabLabels, kFixedKeys);
}

void FriendListUI::Show() {
    Owner().SetActive(true);
    _friendList->Owner().SetActive(false);
    if (!IsAwaitingReply<C2S_FriendList>()) {
        SendQueued<C2S_FriendList>();
    }
}

void FriendListUI::Hide() {
    Owner().SetActive(false);
}

std::vector<FriendSlot*> FriendListUI::Slots() const {
    return _friendList->ShownSlots<FriendSlot>();
}

// A row's own countdown takes a second off as it starts and one more each second after, so a row made later starts
// from what has not yet run.
int64_t FriendListUI::SecondsLeft(const Listed& listed) {
    const int64_t told = listed.info.nextSendTime;
    if (told <= 0) {
        return told;
    }
    const auto elapsed = static_cast<int64_t>(Time::RealNow() - listed.toldAt);
    return std::max<int64_t>(0, told - elapsed);
}

void FriendListUI::Recv_S2C_FriendList(const S2C_FriendList& reply) {
    _friendList->Owner().SetActive(true);
    const double now = Time::RealNow();
    _friends.clear();
    for (const FriendInfo& info : reply.friendList) {
        _friends.push_back({info, now});
    }
    StaticLabel_EmptyFriendTip->SetActive(_friends.empty());
    Label_FriendCount->SetText(_friends.empty() ? GameText("FriendListUI_FriendCountZero")
                                                : GameText("FriendListUI_FriendCount", _friends.size()));

    // Those whose present can go soonest first.
    std::ranges::stable_sort(_friends, std::less{}, [](const Listed& listed) { return listed.info.nextSendTime; });
    _friendList->Rebuild({.count = [this] { return static_cast<int>(_friends.size()); },
                          .bind =
                              [this](Object& slot, int index) {
                                  FriendInfo info = _friends[index].info;
                                  info.nextSendTime = SecondsLeft(_friends[index]);
                                  slot.Get<FriendSlot>()->SetInfo(info, _friendList->GetCamera());
                              }});
}

// Only a present that may go now, and not one whose time has run past zero.
bool FriendListUI::IsDueNow(const Listed& listed) {
    return SecondsLeft(listed) == 0;
}

void FriendListUI::Update() {
    // With nobody to give to, the button would do nothing at all. A countdown can end at any moment.
    Button_SendAll->SetEnabled(std::ranges::any_of(_friends, &FriendListUI::IsDueNow));
}

void FriendListUI::OnAllSendButtonClick() {
    for (const Listed& listed : _friends) {
        if (IsDueNow(listed)) {
            SendQueued<C2S_FriendSendPresent>(listed.info.friendUID);
        }
    }
}

FriendSlot* FriendListUI::FindSlot(int64_t friendUID) const {
    for (FriendSlot* slot : Slots()) {
        if (slot->Info().friendUID == friendUID) {
            return slot;
        }
    }
    return nullptr;
}

void FriendListUI::Recv_S2C_FriendSendPresent(const S2C_FriendSendPresent& reply) {
    const auto listed =
        std::ranges::find(_friends, reply.friendUID, [](const Listed& each) { return each.info.friendUID; });
    if (listed != _friends.end()) {
        listed->info.nextSendTime = reply.nextSendTime;
        listed->toldAt = Time::RealNow();
    }
    if (FriendSlot* slot = FindSlot(reply.friendUID)) {
        slot->SetNextSendTime(reply.nextSendTime);
    }
    ShowResultText(kPresentResults, reply.result);
}

// The row goes whatever the result; the count and the tip wait for the next list.
void FriendListUI::Recv_S2C_DeleteFriend(const S2C_DeleteFriend& reply) {
    std::erase_if(_friends, [&](const Listed& listed) { return listed.info.friendUID == reply.friendUID; });
    _friendList->Refill();
}

}  // namespace ff
