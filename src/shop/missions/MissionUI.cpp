#include "shop/missions/MissionUI.h"

#include <cmath>

#include "core/account/AccountEvents.h"
#include "core/dialogs/DialogEvents.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/ResultText.h"
#include "lobby/LobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Mission.h"
#include "screens/navigation/Navigation.h"
#include "startup/outside/SocialManager.h"

namespace ff {
namespace {

// The middle of the list's view, in the rows' table, where the list starts, and how far from it a row's words are
// still drawn: a row that far away is well out of sight.
constexpr float kViewMiddleY = -103.0f;
constexpr float kTextReach = 360.0f;

// Both kinds of claim answer with the same numbers; 3 and anything unknown pass in silence.
constexpr ResultText kClaimAnswers[] = {
    {0, "MissionUI_RewardPaidGiftBox_Message"},
    {1, "MissionUI_AlreadyGetReward_Message"},
    {2, "MissionUI_NotYetClearMission_Message"},
};
constexpr int kClaimPaid = 0;

void Give(MissionListSlot& row, const MissionData& record, bool daily) {
    if (daily) {
        row.SetDailyMissionData(record);
    } else {
        row.SetNormalMissionData(record);
    }
}

}  // namespace

REGISTER_COMPONENT(MissionUI);

void MissionUI::OnCreated() {
    JoinPage(LobbyPage::kMissionUI, *this);
    AddHandler(this, &MissionUI::Recv_S2C_DailyMissionList);
    AddHandler(this, &MissionUI::Recv_S2C_NormalMissionList_Recv);
    AddHandler(this, &MissionUI::Recv_S2C_ClearDailyMission_Recv);
    AddHandler(this, &MissionUI::Recv_S2C_ClearNormalMission_Recv);
    AddHandler(this, &MissionUI::Recv_S2C_DailyMissionGetReward_Recv);
    AddHandler(this, &MissionUI::Recv_S2C_NormalMissionGetReward_Recv);
    AddHandler(this, &MissionUI::Recv_S2C_DailyMissionCount_Recv);
    AddHandler(this, &MissionUI::Recv_S2C_NormalMissionCount_Recv);
    Service<DialogEvents>().countOpenDailyMissions.Connect(*this,
                                                           [this](int& count) { count = NotClearDailyMission(); });
    Service<AccountEvents>().dayRewardAnswered.Connect(*this, [] { Send_C2S_DailyMissionList(); });
    // The achievements report the continuing missions cleared.
    if (SocialManager::Instance) {
        SocialManager::Instance->clearedMissions = [screen = Handle<MissionUI>(this)] {
            return screen ? screen->_missions.ClearedNormalMissions() : std::vector<int32_t>();
        };
    }
    Screen::Hide();
}

void MissionUI::OnStarted() {
    _staticLabel_Info->SetText(GameText("MissionUI_RewardInfo"));
    for (size_t i = 0; i < _staticLabel_Tabs.size(); ++i) {
        _staticLabel_Tabs[i]->SetText(GameText(i < 2 ? "MissionUI_Daily" : "MissionUI_Continuity"));
    }
    StaticLabel_ShowAll->SetText(GameText("MissionUI_ShowAll"));
}

// The daily tab may still be on from the last visit, which the toggle would not report again.
void MissionUI::Show() {
    Toogle_ShowAll->Owner().SetActive(false);
    Screen::Show();
    ShowRowsOf(true);
    RebuildRows();
    if (!Tab_Toggles.empty() && !Tab_Toggles[0]->Value()) {
        Tab_Toggles[0]->SetValue(true);
    } else {
        Send_C2S_DailyMissionList();
    }
}

void MissionUI::Hide() {
    if (LobbyUI::Instance) {
        LobbyUI::Instance->ShowLobbyButtonPanel();
    }
    Screen::Hide();
}

void MissionUI::Send_C2S_DailyMissionList() {
    SendQueued<C2S_DailyMissionList>();
}

void MissionUI::Send_C2S_NormalMissionList() {
    SendQueued<C2S_NormalMissionList>();
}

void MissionUI::OnChangeMissionToggle() {
    if (!Tab_Toggles.empty() && Tab_Toggles[0]->Value()) {
        Send_C2S_DailyMissionList();
    } else if (Tab_Toggles.size() > 1 && Tab_Toggles[1]->Value()) {
        Send_C2S_NormalMissionList();
    }
}

void MissionUI::OnShowAllToggle() {
    SortNormalMission();
}

bool MissionUI::IsNormalTabSelected() const {
    return Tab_Toggles.size() > 1 && Tab_Toggles[1]->Value();
}

MissionListSlot* MissionUI::GetNormalMissionSlot(int uid) const {
    for (MissionListSlot* row : Rows()) {
        if (row->HasData() && !row->IsDailyMission() && row->Data().uid == uid) {
            return row;
        }
    }
    return nullptr;
}

void MissionUI::UpdateLobbyNewSign() const {
    if (!LobbyUI::Instance) {
        return;
    }
    LobbyUI::Instance->HideMissionNewSign();
    if (_missions.AnyCanGetReward()) {
        LobbyUI::Instance->ShowMissionNewSign();
    }
}

// The continuing rows show only on their own tab, and the list starts again from the top.
void MissionUI::SortNormalMission() {
    _missions.SortNormalMission();
    if (IsNormalTabSelected()) {
        _rowsAreDaily = false;
    }
    RebuildRows();
}

// Which list the rows show, and its title. The rows themselves are built by the caller, the continuing ones once they
// are sorted.
void MissionUI::ShowRowsOf(bool daily) {
    _rowsAreDaily = daily;
    _staticLabel_Title->SetText(GameText(daily ? "MissionUI_Daily" : "MissionUI_Continuity"));
}

// From the top. Off their own tab the continuing rows wait, hidden, for the daily ones.
void MissionUI::RebuildRows() {
    _listed.clear();
    if (_rowsAreDaily) {
        for (size_t i = 0; i < _missions.Daily().size(); ++i) {
            _listed.push_back(i);
        }
    } else if (IsNormalTabSelected()) {
        _listed = _missions.ShownNormalMissions(Toogle_ShowAll->Value());
    }
    const bool daily = _rowsAreDaily;
    _missionList->Rebuild({.count = [this] { return static_cast<int>(_listed.size()); },
                           .bind =
                               [this, daily](Object& slot, int index) {
                                   const std::vector<MissionData>& list =
                                       daily ? _missions.Daily() : _missions.Normal();
                                   Give(*slot.Get<MissionListSlot>(), list[_listed[index]], daily);
                                   slot.Get<DragForwarder>()->SetCamera(_missionList->GetCamera());
                               }});
}

// After records have changed in place: each row in view draws its mission's record as it stands now.
void MissionUI::RedrawRows() {
    for (MissionListSlot* row : Rows()) {
        if (!row->HasData()) {
            continue;
        }
        if (const MissionData* record = _missions.Find(row->Data().uid, row->IsDailyMission())) {
            Give(*row, *record, row->IsDailyMission());
        }
    }
}

// A list shows its rows only while its own tab is on, as a day's change can bring the daily list at any time.
void MissionUI::Recv_S2C_DailyMissionList(const S2C_DailyMissionList& reply) {
    _missions.TakeList(reply.dailyMissionDataList, true);
    if (IsShown() && !IsNormalTabSelected()) {
        ShowRowsOf(true);
    }
    if (_rowsAreDaily) {
        RebuildRows();
    }
    Toogle_ShowAll->Owner().SetActive(false);
    UpdateLobbyNewSign();
}

void MissionUI::Recv_S2C_NormalMissionList_Recv(const S2C_NormalMissionList& reply) {
    _missions.TakeList(reply.normalMissionDataList, false);
    if (IsShown() && IsNormalTabSelected()) {
        ShowRowsOf(false);
    }
    Toogle_ShowAll->Owner().SetActive(true);
    SortNormalMission();
    UpdateLobbyNewSign();
}

void MissionUI::Recv_S2C_ClearDailyMission_Recv(const S2C_ClearDailyMission&) {
    if (LobbyUI::Instance) {
        LobbyUI::Instance->ShowMissionNewSign();
    }
}

void MissionUI::Recv_S2C_ClearNormalMission_Recv(const S2C_ClearNormalMission&) {
    SortNormalMission();
    if (LobbyUI::Instance) {
        LobbyUI::Instance->ShowMissionNewSign();
    }
}

void MissionUI::Recv_S2C_DailyMissionGetReward_Recv(const S2C_DailyMissionGetReward& reply) {
    WaitUI::SetShown(false);
    ShowResultText(kClaimAnswers, reply.result);
    if (reply.result == kClaimPaid && _missions.MarkRewardTaken(reply.uid, true)) {
        RedrawRows();
    }
    UpdateLobbyNewSign();
}

void MissionUI::Recv_S2C_NormalMissionGetReward_Recv(const S2C_NormalMissionGetReward& reply) {
    WaitUI::SetShown(false);
    ShowResultText(kClaimAnswers, reply.result);
    if (reply.result == kClaimPaid && _missions.MarkRewardTaken(reply.uid, false)) {
        SortNormalMission();
    }
    UpdateLobbyNewSign();
}

void MissionUI::Recv_S2C_DailyMissionCount_Recv(const S2C_DailyMissionCount& notice) {
    if (_missions.SetCurCount(notice.uid, true, notice.curCount)) {
        RedrawRows();
    }
    UpdateLobbyNewSign();
}

void MissionUI::Recv_S2C_NormalMissionCount_Recv(const S2C_NormalMissionCount& notice) {
    if (_missions.SetCurCount(notice.uid, false, notice.curCount)) {
        RedrawRows();
    }
    UpdateLobbyNewSign();
}

void MissionUI::FixedUpdate() {
    const float scrolled = _missionList->GetCamera()->Scrolled();
    for (MissionListSlot* row : Rows()) {
        const float y = row->Owner().LocalPosition().y;
        row->SetTextsShown(std::abs(y + scrolled - kViewMiddleY) < kTextReach);
    }
}

}  // namespace ff
