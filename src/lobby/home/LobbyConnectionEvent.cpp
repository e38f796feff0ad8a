/*
 * Turns the account's connected seconds and claim count into the button's countdown, gift icon and
 * glow. OnCreated hides the button and connects UpdateConnectionEvetn, which redraws from UserInfo
 * and the reward tables at each signal and keeps no state of its own.
 */
#include "lobby/home/LobbyConnectionEvent.h"

#include <algorithm>

#include "core/account/AccountEvents.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/tables/RewardRows.h"
#include "core/text/Texts.h"
#include "lobby/LobbySignals.h"
#include "screens/rewards/RewardLook.h"

namespace ff {

REGISTER_COMPONENT(LobbyConnectionEvent);

// Hidden, it still hears the seconds, so that it is up to date when the event is on. The first countdown replaces the
// fixed text of the label.
void LobbyConnectionEvent::OnCreated() {
    StaticLabel_ConnectionEventGet->SetText(GameText("LobbyStaticLabel_ConnectionEventGet"));
    StaticLabel_ConnectionEvent->SetText(GameText("LobbyStaticLabel_ConnectionEvent"));
    Owner().SetActive(false);
    Service<AccountEvents>().connectionTimeChanged.Connect(*this, &LobbyConnectionEvent::UpdateConnectionEvetn);
}

void LobbyConnectionEvent::SetEventOn(bool on) {
    Owner().SetActive(on);
}

void LobbyConnectionEvent::UpdateConnectionEvetn() {
    const UserInfo& user = *UserInfo::Instance;
    const auto& rows = Table<ConnectionRewardData>::TableList();
    const int rowCount = static_cast<int>(rows.size());
    // Counts the gifts whose time has come: with rows at 300, 600 and 1200 seconds and 700 seconds
    // connected, this is 2.
    const int reached = static_cast<int>(std::ranges::count_if(
        rows, [&](const RowPtr<ConnectionRewardData>& row) { return row->RewardSeconds <= user._connectionSec; }));
    const bool allClaimed = user._connectionRewardCount >= rowCount;
    // Glows while fewer gifts are claimed than reached: 1 of 2 does, 2 of 2 does not.
    Obj_ConnectionEventGetFx->SetActive(user._connectionRewardCount < reached);

    // Relies on row IDs running from 1 in order of rising RewardSeconds. Past the last gift it
    // stays on the last row, whose remaining time is then zero or less.
    const RowPtr<ConnectionRewardData> next = Table<ConnectionRewardData>::GetProperty(std::min(reached + 1, rowCount));
    const RowPtr<PresentItemData> present = next ? Table<PresentItemData>::GetProperty(next->PresentItemID) : nullptr;
    if (present) {
        const RewardLook* look = FindRewardLook(present->Type);
        Sprite_ConnectionRewardItem->SetSprite(AtlasName(look ? look->atlas : RewardAtlas::kShared), present->Icon);
        const int remaining = next->RewardSeconds - user._connectionSec;
        Obj_ConnectionEventLabel->SetActive(remaining > 0);
        if (remaining > 0) {
            // Minutes are not split into hours: 3725 seconds left reads 62:05.
            StaticLabel_ConnectionEventGet->SetText(Format("{0:D2}:{1:D2}", remaining / 60, remaining % 60));
        }
        if (allClaimed) {
            Obj_ConnectionEventGetFx->SetActive(false);
        }
    } else {
        Obj_ConnectionEventGetFx->SetActive(false);
    }
    if (allClaimed) {
        Obj_ConnectionEventLabel->SetActive(false);
    }
}

void LobbyConnectionEvent::OnConnectionEventButtonClick() {
    Service<LobbySignals>().openConnectionReward.Emit();
}

}  // namespace ff
