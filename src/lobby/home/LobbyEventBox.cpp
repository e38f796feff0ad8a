/*
 * Opens festival boxes in a round trip: a button asks for confirmation, the message box is given
 * Send_C2S_HalloweenBoxOpen by name, and a successful reply shows the gift and requests the count
 * again. The Christmas and Halloween buttons share one request, one count and one list of
 * contents. No count is kept here; the label is written only from the server's info reply.
 */
#include "lobby/home/LobbyEventBox.h"

#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/tables/RewardRows.h"
#include "growth/acquisition/GetBoxItemUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Reward.h"
#include "shop/rewards/MileageBoxListUI.h"

namespace ff {

REGISTER_COMPONENT(LobbyEventBox);

void LobbyEventBox::OnCreated() {
    AddHandler(this, &LobbyEventBox::Recv_S2C_HalloweenBoxInfo);
    AddHandler(this, &LobbyEventBox::Recv_S2C_HalloweenBoxOpen);
}

void LobbyEventBox::OnChristmasSocksButtonClick() {
    // The callback is passed as text, so renaming the method means changing this string and the
    // one in OnHalloweenButtonClick.
    MessageBoxUI::Instance->PushMessageBox(GameText("HalloweenBoxOpenQuestion"), &Owner(), "Send_C2S_HalloweenBoxOpen",
                                           GameText("str_OK"));
}

void LobbyEventBox::OnChristmasSocksInfoButtonClick() {
    MileageBoxListUI::Instance->Show(MileageBoxListUI::ShowType::kHalloweenBox);
}

void LobbyEventBox::Send_C2S_HalloweenBoxOpen() {
    SendQueued(C2S_HalloweenBoxOpen{.isGoldOpen = false});
}

void LobbyEventBox::OnHalloweenButtonClick() {
    MessageBoxUI::Instance->PushMessageBox("할로윈 호박 상자 1개를 사용하여\n\n아이템을 소환하시겠습니까?", &Owner(),
                                           "Send_C2S_HalloweenBoxOpen", "소환");
}

void LobbyEventBox::OnHalloweenInfoButtonClick() {
    OnChristmasSocksInfoButtonClick();
}

void LobbyEventBox::Send_C2S_HalloweenBoxOpen_Gold() {
    SendQueued(C2S_HalloweenBoxOpen{.isGoldOpen = true});
}

void LobbyEventBox::Recv_S2C_HalloweenBoxInfo(const S2C_HalloweenBoxInfo& reply) {
    Label_HalloweenBoxLabel->SetText(Format("x{0}", reply.count));
}

void LobbyEventBox::Recv_S2C_HalloweenBoxOpen(const S2C_HalloweenBoxOpen& reply) {
    const RowPtr<HalloweenBoxData> gift = Table<HalloweenBoxData>::GetProperty(reply.getItemID);
    if (reply.result == kHalloweenBoxOpenResult_NotEnoughBox) {
        ShowGameText("kHalloweenBoxOpenResult_NotEnoughBox");
    } else if (reply.result == kHalloweenBoxOpenResult_Success && gift) {
        GetBoxItemUI::Instance->Show(*gift);
        // The label changes only with an info reply, so without this request it would keep the
        // count from before the opening.
        SendQueued<C2S_HalloweenBoxInfo>();
    }
}

}  // namespace ff
