// The mission page: the daily missions and the continuing ones, two lists under two tabs. The lists arrive from the
// start of the game on, so the lobby's mark and the exit box's count work before the page is ever opened.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Toggle.h"
#include "shop/missions/MissionListSlot.h"

namespace ff {

struct S2C_DailyMissionList;
struct S2C_NormalMissionList;
struct S2C_ClearDailyMission;
struct S2C_ClearNormalMission;
struct S2C_DailyMissionGetReward;
struct S2C_NormalMissionGetReward;
struct S2C_DailyMissionCount;
struct S2C_NormalMissionCount;

class MissionUI : public Screen<MissionUI> {
public:
    void Show();
    void Hide();

    static void Send_C2S_DailyMissionList();
    static void Send_C2S_NormalMissionList();

    CALLBACK(OnChangeMissionToggle);
    CALLBACK(OnShowAllToggle);

    // -1 before the first daily list.
    int NotClearDailyMission() const;
    MissionListSlot* GetNormalMissionSlot(int uid) const;
    void UpdateLobbyNewSign() const;
    // The daily list keeps the server's order.
    void SortDailyMission() {}
    void SortNormalMission();

    const std::vector<Handle<MissionListSlot>>& DailyRows() const { return _dailyMissionList; }
    const std::vector<Handle<MissionListSlot>>& NormalRows() const { return _normalMissionList; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void FixedUpdate() override;

    bool IsNormalTabSelected() const;
    void ShowRowsOf(bool daily);
    void FillList(std::vector<Handle<MissionListSlot>>& rows, const std::vector<MissionData>& records, bool daily);
    void ResetCamera();

    void Recv_S2C_DailyMissionList(const S2C_DailyMissionList& reply);
    void Recv_S2C_NormalMissionList_Recv(const S2C_NormalMissionList& reply);
    void Recv_S2C_ClearDailyMission_Recv(const S2C_ClearDailyMission& notice);
    void Recv_S2C_ClearNormalMission_Recv(const S2C_ClearNormalMission& notice);
    void Recv_S2C_DailyMissionGetReward_Recv(const S2C_DailyMissionGetReward& reply);
    void Recv_S2C_NormalMissionGetReward_Recv(const S2C_NormalMissionGetReward& reply);
    void Recv_S2C_DailyMissionCount_Recv(const S2C_DailyMissionCount& notice);
    void Recv_S2C_NormalMissionCount_Recv(const S2C_NormalMissionCount& notice);

    std::vector<Handle<MissionListSlot>> _dailyMissionList;
    std::vector<Handle<MissionListSlot>> _normalMissionList;

    FIELD(Object, _missionListPanel);
    FIELD(DragCamera, _draggableCamera);
    FIELDS(Toggle, Tab_Toggles);
    FIELD(Toggle, Toogle_ShowAll);
    FIELD(Label, StaticLabel_ShowAll);
    FIELD(Label, _staticLabel_Title);
    FIELD(Label, _staticLabel_Info);
    FIELDS(Label, _staticLabel_Tabs);
    PROPERTY(std::string, _missionSlotRes, "MissionListSlot");
};

}  // namespace ff
