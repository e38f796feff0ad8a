/*
 * Shows today's connected time beside the rewards that it earns, and sends the claim for them. The
 * slots are filled from the reward table once, on creation; afterwards only the time label and the
 * received marks change, and both are read from UserInfo. That happens when the board opens and,
 * while it is shown, whenever the account reports a new connection time.
 */
#include "shop/attendance/ConnectionRewardUI.h"

#include "core/account/AccountEvents.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "core/util/SystemUtil.h"
#include "lobby/LobbySignals.h"
#include "net/Requests.h"
#include "net/protocol/messages/Reward.h"
#include "screens/navigation/Navigation.h"
#include "screens/rewards/RewardLook.h"

namespace ff {
namespace {

constexpr int32_t kSecondsPerHour = 3600;
constexpr int32_t kSecondsPerMinute = 60;

// The reply changes nothing: the count of rewards received arrives in the connection-event message before it.
constexpr ResultText kClaimAnswers[] = {
    {kGetConnectionEventReward_Success, "kGetConnectionEventReward_Success"},
    {kGetConnectionEventReward_LossTime, "kGetConnectionEventReward_LossTime"},
    {kGetConnectionEventReward_AllRecv, "kGetConnectionEventReward_AllRecv"},
    {kGetConnectionEventReward_EventEnd, "kGetConnectionEventReward_EventEnd"},
};

}  // namespace

REGISTER_COMPONENT(ConnectionRewardSlot);
REGISTER_COMPONENT(ConnectionRewardUI);

void ConnectionRewardSlot::OnCreated() {
    StaticLabel_Clear->SetText(GameText("ConnectionRewardSlot_StaticLabel_Clear"));
}

// A reward without its row leaves the icon and the name as they were.
void ConnectionRewardSlot::SetSlot(const ConnectionRewardData& data) {
    if (const RowPtr<PresentItemData> present = Table<PresentItemData>::GetProperty(data.PresentItemID)) {
        // A type without a look still gets its icon, from the shared atlas.
        const RewardLook* look = FindRewardLook(present->Type);
        Sprite_ItemIcon->SetSprite(AtlasName(look ? look->atlas : RewardAtlas::kShared), present->Icon);
        // The count appears only above 1: a row named Ruby reads "Ruby" for 1 and "Ruby x1,200"
        // for 1200.
        Label_ItemName->SetText(data.PresentItemCount > 1
                                    ? Format("{0} x{1:#,##0}", present->Name, data.PresentItemCount)
                                    : present->Name.String());
    }
    // Integer division drops the rest, so 600 seconds show as 10 and 90 as 1.
    Label_GetMinutes->SetText(Format("{0}{1}", data.RewardSeconds / kSecondsPerMinute, GameText("RewardMinutes")));
}

void ConnectionRewardSlot::SetReceived(bool isReceived) {
    Obj_Clear->SetActive(isReceived);
}

void ConnectionRewardUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kConnectionReward, *this);
    AddHandler(this, &ConnectionRewardUI::Recv_S2CGetConnectionEventReward);
    Service<LobbySignals>().openConnectionReward.Connect(*this, [this] { Show(); });
    Service<AccountEvents>().connectionTimeChanged.Connect(*this, [this] {
        // A hidden board can skip this, because Show brings it up to date on opening.
        if (IsShown()) {
            UpdateTodayConnectionTime();
        }
    });
    for (size_t i = 0; i < Slots.size(); ++i) {
        // Row IDs count from 1, so slot 0 takes row 1. A slot without a row keeps the icon, name
        // and minutes of the layout.
        if (const RowPtr<ConnectionRewardData> row =
                Table<ConnectionRewardData>::GetProperty(static_cast<int>(i) + 1)) {
            Slots[i]->SetSlot(*row);
            Slots[i]->SetReceived(false);
        }
    }
    // The board starts closed and waits for openConnectionReward.
    Screen::Hide();
}

void ConnectionRewardUI::OnStarted() {
    // Each label's object bears the name of its text key, so renaming the object in the layout
    // changes which text is looked up.
    for (Label* label : {StaticLabel_ConnectionRewardUITitle.Get(), StaticLabel_ConnectionRewardTip1.Get(),
                         StaticLabel_ConnectionRewardTip2.Get(), StaticLabel_ConnectionRewardGetRewardButton.Get()}) {
        label->SetText(GameText(label->Owner().Name()));
    }
}

void ConnectionRewardUI::Show() {
    Screen::Show();
    UpdateTodayConnectionTime();
}

void ConnectionRewardUI::UpdateTodayConnectionTime() {
    const UserInfo& user = *UserInfo::Instance;
    const std::string_view key =
        user._connectionSec >= kSecondsPerHour ? "TodayConnectionTimeOver1Hour" : "TodayConnectionTime";
    // The wording changes at exactly 3600 seconds; 3599 still uses the first hour's key.
    Label_TodaySec->SetText(GameText(key, SystemUtil::TimeString(user._connectionSec)));
    for (size_t i = 0; i < Slots.size(); ++i) {
        // The account keeps a count, not a list, so rewards are taken to be received in slot
        // order. A count of 2 marks slots 0 and 1 and clears the rest, which also removes old
        // marks when the count falls.
        Slots[i]->SetReceived(i < user._connectionRewardCount);
    }
}

void ConnectionRewardUI::OnCloseButtonClick() {
    Hide();
}

void ConnectionRewardUI::OnGetRewardButtonClick() {
    // The request names no reward, so the player cannot pick one.
    SendQueued<C2S_GetConnectionEventReward>();
}

void ConnectionRewardUI::Recv_S2CGetConnectionEventReward(const S2C_GetConnectionEventReward& reply) {
    ShowResultText(kClaimAnswers, reply.result);
}

}  // namespace ff
