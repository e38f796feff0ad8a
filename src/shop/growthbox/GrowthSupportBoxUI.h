// The level gifts: a board of rewards, each for reaching a player level, claimed one at a time and in order. The server
// keeps the last one claimed; the lobby asks for it at each opening, and the board then says whether a gift waits.
#pragma once

#include "core/tables/RewardRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "shop/store/PurchaseBonusItemSlot.h"

namespace ff {

struct S2C_GrowthSupportInfo;
struct S2C_GetGrowthSupportReward;

class GrowthSupportBoxSlotUI : public Component {
public:
    // Changes nothing for a row that the table lacks.
    void SetInfo(int tableID);
    const RowPtr<GrowthSupportBoxData>& Data() const { return _data; }
    // A row claimed shows its mark; an open one its button, enabled once the level is reached.
    void ShowClaimed(bool claimed, bool reachable);

    CALLBACK(OnGetRewardClick);

private:
    RowPtr<GrowthSupportBoxData> _data;
    FIELD(PurchaseBonusItemSlot, _reward);
    FIELD(Label, Label_Level);
    FIELD(Button, Obj_GetRewardButton);
    FIELD(Object, Obj_RewardedButton);
};

class GrowthSupportBoxUI : public Screen<GrowthSupportBoxUI> {
public:
    void Show();
    // Also by the back key.
    void Hide();
    static void Send_C2S_GrowthSupportInfo();
    void UpdateSlotInfo();
    CALLBACK(OnCloseButtonClick);

    const std::vector<Handle<GrowthSupportBoxSlotUI>>& Slots() const { return _slots; }

    // The ID of the last row claimed, as last heard.
    uint8_t _gsReward = 0;
    // An open row's level has been reached.
    bool IsEnableReward = false;
    bool bInit = false;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_GrowthSupportInfo(const S2C_GrowthSupportInfo& reply);
    void Recv_S2C_GetGrowthSupportReward(const S2C_GetGrowthSupportReward& reply);

    std::vector<Handle<GrowthSupportBoxSlotUI>> _slots;

    FIELD(Object, _uiObj);
    FIELD(Label, StaticLabel_Title);
    FIELD(Label, StaticLabel_Tip);
    FIELD(LayoutTable, Table_ListSlots);
    FIELD(DragCamera, Obj_Camera);
    PROPERTY(std::string, Res_MileageBoxItemSlot, "GrowthSupportBoxSlot");
};

}  // namespace ff
