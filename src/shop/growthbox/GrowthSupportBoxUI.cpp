#include "shop/growthbox/GrowthSupportBoxUI.h"

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/ResultText.h"
#include "engine/scene/Templates.h"
#include "lobby/LobbySignals.h"
#include "lobby/LobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Reward.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

// Where the list's camera sees the first row; the layout's camera starts there too.
constexpr Vec3 kListStart{5460.0f, -190.0f, 0.0f};

// The answer "claim the ones before first" names the level of the next row to claim, and is told only when there is
// one.
constexpr ResultText kClaimAnswers[] = {
    {kGetGrowthSupportRewardResult_Success, "kGetGrowthSupportRewardResult_Success"},
    {kGetGrowthSupportRewardResult_LowLevel, "kGetGrowthSupportRewardResult_LowLevel"},
    {kGetGrowthSupportRewardResult_AlreadyReceiveReward, "kGetGrowthSupportRewardResult_AlreadyReceiveReward"},
};

}  // namespace

REGISTER_COMPONENT(GrowthSupportBoxSlotUI);
REGISTER_COMPONENT(GrowthSupportBoxUI);

void GrowthSupportBoxSlotUI::SetInfo(int tableID) {
    _data = Table<GrowthSupportBoxData>::GetProperty(tableID);
    if (!_data || !Table<PresentItemData>::GetProperty(_data->PresentItemID)) {
        return;
    }
    Label_Level->SetText(Format("Level.{0}", _data->Level));
    _reward->SetInfo(_data->PresentItemID, _data->PresentItemCount);
}

void GrowthSupportBoxSlotUI::ShowClaimed(bool claimed, bool reachable) {
    Obj_GetRewardButton->Owner().SetActive(!claimed);
    Obj_RewardedButton->SetActive(claimed);
    Obj_GetRewardButton->SetEnabled(reachable);
}

void GrowthSupportBoxSlotUI::OnGetRewardClick() {
    if (_data) {
        SendQueued<C2S_GetGrowthSupportReward>(static_cast<uint8_t>(_data->ID));
    }
}

void GrowthSupportBoxUI::OnCreated() {
    JoinBackKey(BackKeyWindow::kGrowthSupportBox, *this);
    AddHandler(this, &GrowthSupportBoxUI::Recv_S2C_GrowthSupportInfo);
    LobbySignals& lobby = Service<LobbySignals>();
    lobby.mainLobbyOpened.Connect(*this, [] { Send_C2S_GrowthSupportInfo(); });
    lobby.openGrowthSupportBox.Connect(*this, [this] { Show(); });
    _uiObj->SetActive(false);
    Screen::Hide();
}

void GrowthSupportBoxUI::OnStarted() {
    StaticLabel_Title->SetText(GameText("GrowthSupportBoxUI_Title"));
    StaticLabel_Tip->SetText(GameText("GrowthSupportBoxUI_Tip"));
    AddHandler(this, &GrowthSupportBoxUI::Recv_S2C_GetGrowthSupportReward);
}

void GrowthSupportBoxUI::Show() {
    Send_C2S_GrowthSupportInfo();
    Screen::Show();
    Obj_Camera->Stop();
    Obj_Camera->SetLocalPosition(kListStart);
}

void GrowthSupportBoxUI::Send_C2S_GrowthSupportInfo() {
    SendQueued<C2S_GrowthSupportInfo>();
}

void GrowthSupportBoxUI::Hide() {
    Screen::Hide();
    Service<LobbySignals>().boardClosed.Emit();
}

void GrowthSupportBoxUI::OnCloseButtonClick() {
    Hide();
}

// A reply to the lobby's own question, with the board closed, may light the guide's tip.
void GrowthSupportBoxUI::Recv_S2C_GrowthSupportInfo(const S2C_GrowthSupportInfo& reply) {
    _gsReward = reply.growthSupportIdx;
    UpdateSlotInfo();
    if (!IsShown() && LobbyUI::Instance) {
        LobbyUI::Instance->CheckGrowthSupportBoxTip();
    }
}

// The server checks the order, so every open row whose level is reached may be tapped.
void GrowthSupportBoxUI::UpdateSlotInfo() {
    if (!std::exchange(bInit, true)) {
        for (const RowPtr<GrowthSupportBoxData>& row : Table<GrowthSupportBoxData>::TableList()) {
            if (auto* slot = InstantiateAs<GrowthSupportBoxSlotUI>(Res_MileageBoxItemSlot, &Table_ListSlots->Owner())) {
                slot->SetInfo(row->ID);
                _slots.emplace_back(slot);
            }
        }
        Table_ListSlots->Reposition();
    }
    _uiObj->SetActive(true);
    IsEnableReward = false;
    const int level = UserInfo::Instance ? UserInfo::Instance->_level : 0;
    for (const Handle<GrowthSupportBoxSlotUI>& slot : _slots) {
        if (!slot || !slot->Data()) {
            continue;
        }
        const GrowthSupportBoxData& row = *slot->Data();
        const bool claimed = row.ID <= _gsReward;
        const bool reachable = !claimed && level >= row.Level;
        slot->ShowClaimed(claimed, reachable);
        IsEnableReward = IsEnableReward || reachable;
    }
}

// Every answer carries the server's last claimed row, so the board ends in its state whatever the result.
void GrowthSupportBoxUI::Recv_S2C_GetGrowthSupportReward(const S2C_GetGrowthSupportReward& reply) {
    _gsReward = reply.growthSupportIdx;
    if (reply.result == kGetGrowthSupportRewardResult_NotLowRewardReceive) {
        if (const auto next = Table<GrowthSupportBoxData>::GetProperty(_gsReward + 1)) {
            ShowGameText("kGetGrowthSupportRewardResult_NotLowRewardReceive", next->Level);
        }
    } else {
        ShowResultText(kClaimAnswers, reply.result);
    }
    UpdateSlotInfo();
}

}  // namespace ff
