// The board of the connection-time event: the rewards that today's connected time earns at their thresholds, the
// time so far, and one button that asks the server for every reward now due.
#pragma once

#include "core/tables/RewardRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

struct S2C_GetConnectionEventReward;

class ConnectionRewardSlot : public Component {
public:
    void SetSlot(const ConnectionRewardData& data);
    void SetReceived(bool isReceived);

private:
    void OnCreated() override;

    FIELD(Label, Label_ItemName);
    FIELD(Sprite, Sprite_ItemIcon);
    FIELD(Label, Label_GetMinutes);
    FIELD(Object, Obj_Clear);
    FIELD(Label, StaticLabel_Clear);
};

class ConnectionRewardUI : public Screen<ConnectionRewardUI> {
public:
    void Show();
    void Hide() { Screen::Hide(); }
    // The time label and the marks of the rewards received, from the account.
    void UpdateTodayConnectionTime();

    CALLBACK(OnCloseButtonClick);
    CALLBACK(OnGetRewardButtonClick);

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2CGetConnectionEventReward(const S2C_GetConnectionEventReward& reply);

    FIELDS(ConnectionRewardSlot, Slots);
    FIELD(Label, Label_TodaySec);
    FIELD(Label, StaticLabel_ConnectionRewardUITitle);
    FIELD(Label, StaticLabel_ConnectionRewardTip1);
    FIELD(Label, StaticLabel_ConnectionRewardTip2);
    FIELD(Label, StaticLabel_ConnectionRewardGetRewardButton);
};

}  // namespace ff
