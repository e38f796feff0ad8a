// The mission page: the daily missions and the continuing ones, two lists under two tabs. The lists arrive from the
// start of the game on and are kept apart from the rows, so the lobby's mark, the exit box's count and the
// achievements work before the page is ever opened. Only the rows in view have objects.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Toggle.h"
#include "screens/lists/RecycledHeroList.h"
#include "shop/missions/MissionBoard.h"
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
    int NotClearDailyMission() const { return _missions.NotClearDailyMission(); }
    // Null when no row in view shows that mission.
    MissionListSlot* GetNormalMissionSlot(int uid) const;
    void UpdateLobbyNewSign() const;
    // The daily list keeps the server's order.
    void SortDailyMission() {}
    void SortNormalMission();

    const MissionBoard& Missions() const { return _missions; }
    // The rows in view, in list order.
    std::vector<MissionListSlot*> Rows() const { return _missionList->ShownSlots<MissionListSlot>(); }
    // The missions of the list on the page, in view or not.
    size_t ListedCount() const { return _listed.size(); }

private:
    void OnCreated() override;
    void OnStarted() override;
    void FixedUpdate() override;

    bool IsNormalTabSelected() const;
    void ShowRowsOf(bool daily);
    void RebuildRows();
    void RedrawRows();

    void Recv_S2C_DailyMissionList(const S2C_DailyMissionList& reply);
    void Recv_S2C_NormalMissionList_Recv(const S2C_NormalMissionList& reply);
    void Recv_S2C_ClearDailyMission_Recv(const S2C_ClearDailyMission& notice);
    void Recv_S2C_ClearNormalMission_Recv(const S2C_ClearNormalMission& notice);
    void Recv_S2C_DailyMissionGetReward_Recv(const S2C_DailyMissionGetReward& reply);
    void Recv_S2C_NormalMissionGetReward_Recv(const S2C_NormalMissionGetReward& reply);
    void Recv_S2C_DailyMissionCount_Recv(const S2C_DailyMissionCount& notice);
    void Recv_S2C_NormalMissionCount_Recv(const S2C_NormalMissionCount& notice);

    MissionBoard _missions;
    // Which list the rows show, and the places in it of the missions listed, in order.
    bool _rowsAreDaily = true;
    std::vector<size_t> _listed;

    FIELD(RecycledHeroList, _missionList);
    FIELDS(Toggle, Tab_Toggles);
    FIELD(Toggle, Toogle_ShowAll);
    FIELD(Label, StaticLabel_ShowAll);
    FIELD(Label, _staticLabel_Title);
    FIELD(Label, _staticLabel_Info);
    FIELDS(Label, _staticLabel_Tabs);
};

}  // namespace ff
