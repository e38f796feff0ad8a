/*
 * Fills one friend row and runs its present countdown. SetInfo stores the record, and the
 * countdown then works on that stored copy, lowering nextSendTime itself while the present button
 * stays off. A row filled while inactive starts its countdown in OnEnabled instead. The buttons
 * send requests with the stored friendUID, so SetInfo must come before them.
 */
#include "social/friends/FriendSlot.h"

#include "core/dialogs/MessageBoxUI.h"
#include "core/text/Texts.h"
#include "net/Requests.h"
#include "net/protocol/messages/Friend.h"
#include "social/friends/FriendRows.h"

namespace ff {
namespace {

constexpr std::string_view kCountdown = "UpdateNextSendTime";
constexpr float kCountdownStepSeconds = 1.0f;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;

}  // namespace

REGISTER_COMPONENT(FriendSlot);

void FriendSlot::OnStarted() {
    Label_SendPresent->SetText(GameText("Label_SendPresent"));
    Label_Visit->SetText(GameText("StaticLabel_Visit"));
    Label_DeleteFriend->SetText(GameText("Label_DeleteFriend"));
}

void FriendSlot::SetInfo(const FriendInfo& info, DragCamera* camera) {
    _info = info;
    _hasInfo = true;
    _sendTopazButton->SetEnabled(_info.nextSendTime <= 0);
    LinkDragAreas(Owner(), camera);
    // An inactive row gets no routine here; OnEnabled starts it once the row comes on, which is
    // what _hasInfo is for.
    if (Owner().IsActiveInHierarchy()) {
        ShowNextSendTime();
    }
    ShowPlayerFace({_info.level, _info.friendNickName, _info.heroTableID, _info.lastLoginSeconds}, *Label_Level,
                   *Label_Nickname, *Label_LastLogin, *Sprite_HeroIcon, true);
}

void FriendSlot::OnEnabled() {
    if (_hasInfo) {
        ShowNextSendTime();
    }
}

void FriendSlot::ShowNextSendTime() {
    // The old countdown is stopped first, since two at once would take two seconds off per second.
    StopRoutine(kCountdown);
    if (_info.nextSendTime <= 0) {
        Label_NextSendTime->SetText(GameText("Label_SendPresent"));
        return;
    }
    StartRoutine(kCountdown, UpdateNextSendTime());
}

void FriendSlot::SetNextSendTime(int nextSendTime) {
    _info.nextSendTime = nextSendTime;
    StopRoutine(kCountdown);
    StartRoutine(kCountdown, UpdateNextSendTime());
}

// The first step takes a second off at once, so the label always shows the time after that second.
Routine FriendSlot::UpdateNextSendTime() {
    while (_hasInfo && _info.nextSendTime > 0) {
        --_info.nextSendTime;
        // With 7325 seconds stored, the first step leaves 7324, shown as 2 hours and 2 minutes. In
        // the last minute both numbers are 0.
        const int64_t hours = _info.nextSendTime / kSecondsPerHour;
        const int64_t minutes = (_info.nextSendTime - hours * kSecondsPerHour) / kSecondsPerMinute;
        Label_NextSendTime->SetText(GameText("GuildBossUI_HourTime", hours, minutes));
        _sendTopazButton->SetEnabled(false);
        co_await RealSeconds(kCountdownStepSeconds);
    }
    // Reached at once when SetNextSendTime passes zero or less, so that call also turns the button
    // back on.
    Label_NextSendTime->SetText(GameText("Label_SendPresent"));
    _sendTopazButton->SetEnabled(true);
}

void FriendSlot::OnSendTopaz() {
    SendQueued<C2S_FriendSendPresent>(_info.friendUID);
}

void FriendSlot::OnDelete() {
    // The box gets the callback by name, so this string must change together with
    // SendDeleteFriend.
    MessageBoxUI::Instance->PushMessageBox(GameText("Question_DeleteFriend"), &Owner(), "SendDeleteFriend",
                                           GameText("str_OK"));
}

void FriendSlot::SendDeleteFriend() {
    SendQueued<C2S_DeleteFriend>(_info.friendUID);
}

void FriendSlot::OnVisitButtonClick() {
    VisitPlayer(_info.friendUID);
}

}  // namespace ff
