#include "social/friends/FriendListUI.h"

#include <algorithm>

#include "core/dialogs/ResultText.h"
#include "core/text/Texts.h"
#include "engine/scene/Templates.h"
#include "net/Requests.h"
#include "net/protocol/messages/Friend.h"
#include "social/FixedTexts.h"

namespace ff {
namespace {

constexpr Vec3 kListStart{5583.0f, -207.0f, 0.0f};

constexpr std::string_view kFixedKeys[] = {"FriendListUI.Info", "FriendListUI_SendAll", "FriendListUI_IsNotFriend"};

constexpr ResultText kPresentResults[] = {
    {FriendSendPresentResult_Success, "FriendListUI_SendGift_Message"},
    {FriendSendPresentResult_NotFriend, "FriendListUI_NotFindFriend_Message"},
    {FriendSendPresentResult_WaitSendTime, "FriendListUI_OnceIn24hours_Message"},
    {FriendSendPresentResult_MaxRecv, "FriendListUI_ReceiveMax_Message"},
    {FriendSendPresentResult_MaxSend, "FriendListUI_SendMax_Message"},
};

bool IsShownRow(const Handle<FriendSlot>& slot) {
    return slot->Owner().IsActiveSelf();
}

// Only a present that may go now, and not one whose time has run past zero.
bool IsDueNow(const Handle<FriendSlot>& slot) {
    return slot && IsShownRow(slot) && slot->Info().nextSendTime == 0;
}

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
    Slot_Table->Owner().SetActive(false);
    if (!IsAwaitingReply<C2S_FriendList>()) {
        SendQueued<C2S_FriendList>();
    }
}

void FriendListUI::Hide() {
    Owner().SetActive(false);
}

std::vector<FriendSlot*> FriendListUI::Slots() const {
    std::vector<FriendSlot*> slots;
    for (const Handle<FriendSlot>& slot : _slots) {
        if (slot) {
            slots.push_back(slot.Get());
        }
    }
    return slots;
}

void FriendListUI::Recv_S2C_FriendList(const S2C_FriendList& reply) {
    Slot_Table->Owner().SetActive(true);
    const std::vector<FriendInfo>& friends = reply.friendList;
    StaticLabel_EmptyFriendTip->SetActive(friends.empty());
    std::erase_if(_slots, [](const Handle<FriendSlot>& slot) { return !slot; });
    while (_slots.size() < friends.size()) {
        FriendSlot* slot = InstantiateAs<FriendSlot>(Res_FriendSlot, &Slot_Table->Owner());
        if (!slot) {
            break;
        }
        _slots.emplace_back(slot);
    }
    for (size_t i = 0; i < _slots.size(); ++i) {
        const bool shown = i < friends.size();
        _slots[i]->Owner().SetActive(shown);
        if (shown) {
            _slots[i]->SetInfo(friends[i], DraggableCamera.Get());
        }
    }
    Label_FriendCount->SetText(friends.empty() ? GameText("FriendListUI_FriendCountZero")
                                               : GameText("FriendListUI_FriendCount", friends.size()));

    // Shown rows first, and among them those whose present can go soonest.
    std::ranges::stable_sort(_slots, [](const Handle<FriendSlot>& a, const Handle<FriendSlot>& b) {
        if (IsShownRow(a) != IsShownRow(b)) {
            return IsShownRow(a);
        }
        return IsShownRow(a) && a->Info().nextSendTime < b->Info().nextSendTime;
    });
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->Owner().SetSiblingIndex(static_cast<int>(i));
    }
    Slot_Table->Reposition();
    DraggableCamera->Stop();
    DraggableCamera->SetLocalPosition(kListStart);
}

void FriendListUI::Update() {
    // With nobody to give to, the button would do nothing at all. A row's countdown can end at any moment.
    Button_SendAll->SetEnabled(std::ranges::any_of(_slots, IsDueNow));
}

void FriendListUI::OnAllSendButtonClick() {
    for (const Handle<FriendSlot>& slot : _slots) {
        if (IsDueNow(slot)) {
            slot->OnSendTopaz();
        }
    }
}

FriendSlot* FriendListUI::FindSlot(int64_t friendUID) const {
    const auto found = std::ranges::find_if(
        _slots, [&](const Handle<FriendSlot>& slot) { return slot && slot->Info().friendUID == friendUID; });
    return found == _slots.end() ? nullptr : found->Get();
}

void FriendListUI::Recv_S2C_FriendSendPresent(const S2C_FriendSendPresent& reply) {
    if (FriendSlot* slot = FindSlot(reply.friendUID)) {
        slot->SetNextSendTime(reply.nextSendTime);
    }
    ShowResultText(kPresentResults, reply.result);
}

// The row goes whatever the result; the count and the tip wait for the next list.
void FriendListUI::Recv_S2C_DeleteFriend(const S2C_DeleteFriend& reply) {
    const auto found = std::ranges::find_if(
        _slots, [&](const Handle<FriendSlot>& slot) { return slot && slot->Info().friendUID == reply.friendUID; });
    if (found != _slots.end()) {
        Object& row = (*found)->Owner();
        _slots.erase(found);
        row.Destroy();
    }
    Slot_Table->Reposition();
}

}  // namespace ff
