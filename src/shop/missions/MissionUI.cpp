#include "shop/missions/MissionUI.h"

#include <algorithm>
#include <cmath>

#include "core/account/AccountEvents.h"
#include "core/data/Table.h"
#include "core/dialogs/DialogEvents.h"
#include "core/dialogs/Indicators.h"
#include "core/dialogs/ResultText.h"
#include "engine/scene/Templates.h"
#include "lobby/LobbyUI.h"
#include "net/Requests.h"
#include "net/protocol/messages/Mission.h"
#include "screens/navigation/Navigation.h"
#include "startup/outside/SocialManager.h"

namespace ff {
namespace {

// Where the list's camera sees the first row; the layout's camera starts there too.
constexpr Vec3 kListStart{25000.0f, 19962.0f, 0.0f};
constexpr float kFirstRowY = 115.0f;
constexpr float kRowStep = 82.0f;
// The middle of the list's view, where the camera starts, and how far from it a row's words are still drawn: a row
// that far away is well out of sight.
constexpr float kViewMiddleY = -103.0f;
constexpr float kTextReach = 360.0f;

// Both kinds of claim answer with the same numbers; 3 and anything unknown pass in silence.
constexpr ResultText kClaimAnswers[] = {
    {0, "MissionUI_RewardPaidGiftBox_Message"},
    {1, "MissionUI_AlreadyGetReward_Message"},
    {2, "MissionUI_NotYetClearMission_Message"},
};
constexpr int kClaimPaid = 0;

Vec3 RowPosition(size_t index) {
    return {0.0f, kFirstRowY - kRowStep * static_cast<float>(index), 0.0f};
}

bool IsKnownMission(int uid, bool daily) {
    return daily ? Table<DailyMissionData>::GetProperty(uid) != nullptr
                 : Table<NormalMissionData>::GetProperty(uid) != nullptr;
}

MissionListSlot* FindRow(const std::vector<Handle<MissionListSlot>>& rows, int uid) {
    const auto row = std::ranges::find_if(rows, [uid](const Handle<MissionListSlot>& slot) {
        return slot && slot->HasData() && slot->Data().uid == uid;
    });
    return row == rows.end() ? nullptr : row->Get();
}

// Claimable rows first, in no particular order among themselves; then by group and by ID.
bool ComesBefore(const Handle<MissionListSlot>& a, const Handle<MissionListSlot>& b) {
    const bool aClaimable = a && a->IsCanGetReward();
    const bool bClaimable = b && b->IsCanGetReward();
    if (aClaimable || bClaimable) {
        return aClaimable && !bClaimable;
    }
    const RowPtr<NormalMissionData> aRow = a ? a->GetNormalMissionData() : nullptr;
    const RowPtr<NormalMissionData> bRow = b ? b->GetNormalMissionData() : nullptr;
    if (!aRow || !bRow) {
        return aRow && !bRow;
    }
    return std::pair(aRow->Group, aRow->ID) < std::pair(bRow->Group, bRow->ID);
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
            std::vector<int32_t> cleared;
            if (screen) {
                for (const Handle<MissionListSlot>& row : screen->_normalMissionList) {
                    if (row && row->HasData() && row->Data().isClear) {
                        cleared.push_back(row->Data().uid);
                    }
                }
            }
            return cleared;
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

int MissionUI::NotClearDailyMission() const {
    if (_dailyMissionList.empty()) {
        return -1;
    }
    return static_cast<int>(std::ranges::count_if(_dailyMissionList, [](const Handle<MissionListSlot>& row) {
        return row && row->HasData() && !row->Data().isClear;
    }));
}

MissionListSlot* MissionUI::GetNormalMissionSlot(int uid) const {
    return FindRow(_normalMissionList, uid);
}

void MissionUI::UpdateLobbyNewSign() const {
    if (!LobbyUI::Instance) {
        return;
    }
    LobbyUI::Instance->HideMissionNewSign();
    const auto claimable = [](const Handle<MissionListSlot>& row) { return row && row->IsCanGetReward(); };
    if (std::ranges::any_of(_dailyMissionList, claimable) || std::ranges::any_of(_normalMissionList, claimable)) {
        LobbyUI::Instance->ShowMissionNewSign();
    }
}

// The continuing rows show only on their own tab: a chain's cleared and claimed links give way to the next, which
// waits until the one before it is cleared, and the last link stays.
void MissionUI::SortNormalMission() {
    std::ranges::stable_sort(_normalMissionList, ComesBefore);
    const bool showAll = Toogle_ShowAll->Value();
    const bool onTab = IsNormalTabSelected();
    size_t shown = 0;
    int place = static_cast<int>(_dailyMissionList.size());
    for (const Handle<MissionListSlot>& row : _normalMissionList) {
        if (!row) {
            continue;
        }
        // The panel's children follow the list, for whoever reads the tree.
        row->Owner().SetSiblingIndex(place++);
        const RowPtr<NormalMissionData> mission = row->GetNormalMissionData();
        bool passes = mission != nullptr;
        if (passes && !showAll) {
            const MissionData& data = row->Data();
            passes = !(data.isClear && data.getItem) || mission->NextID == -1;
            if (const MissionListSlot* previous = GetNormalMissionSlot(mission->PrevID)) {
                passes = passes && previous->Data().isClear;
            }
        }
        const bool visible = passes && onTab;
        row->Owner().SetActive(visible);
        if (passes) {
            row->Owner().SetLocalPosition(RowPosition(shown++));
        }
    }
    ResetCamera();
}

void MissionUI::ShowRowsOf(bool daily) {
    for (const Handle<MissionListSlot>& row : _dailyMissionList) {
        if (row) {
            row->Owner().SetActive(daily);
        }
    }
    if (daily) {
        for (const Handle<MissionListSlot>& row : _normalMissionList) {
            if (row) {
                row->Owner().SetActive(false);
            }
        }
    }
    _staticLabel_Title->SetText(GameText(daily ? "MissionUI_Daily" : "MissionUI_Continuity"));
    ResetCamera();
}

void MissionUI::ResetCamera() {
    _draggableCamera->Stop();
    _draggableCamera->SetLocalPosition(kListStart);
}

// The rows are made by the first list of each kind; later lists are expected to hold the same missions.
void MissionUI::FillList(std::vector<Handle<MissionListSlot>>& rows, const std::vector<MissionData>& records,
                         bool daily) {
    const auto give = [daily](MissionListSlot& row, const MissionData& record) {
        daily ? row.SetDailyMissionData(record) : row.SetNormalMissionData(record);
    };
    if (rows.empty()) {
        for (const MissionData& record : records) {
            // A mission that the tables lack would show nothing but the template's words.
            if (!IsKnownMission(record.uid, daily)) {
                continue;
            }
            auto* row = InstantiateAs<MissionListSlot>(_missionSlotRes, _missionListPanel.Get());
            if (!row) {
                break;
            }
            row->Owner().SetLocalPosition(RowPosition(rows.size()));
            if (auto* forwarder = row->Owner().Get<DragForwarder>()) {
                forwarder->SetCamera(_draggableCamera.Get());
            }
            give(*row, record);
            rows.emplace_back(row);
        }
        return;
    }
    for (const MissionData& record : records) {
        if (MissionListSlot* row = FindRow(rows, record.uid)) {
            give(*row, record);
        }
    }
}

// A list shows its rows only while its own tab is on, as a day's change can bring the daily list at any time.
void MissionUI::Recv_S2C_DailyMissionList(const S2C_DailyMissionList& reply) {
    FillList(_dailyMissionList, reply.dailyMissionDataList, true);
    if (IsShown() && !IsNormalTabSelected()) {
        ShowRowsOf(true);
    }
    Toogle_ShowAll->Owner().SetActive(false);
    UpdateLobbyNewSign();
}

void MissionUI::Recv_S2C_NormalMissionList_Recv(const S2C_NormalMissionList& reply) {
    FillList(_normalMissionList, reply.normalMissionDataList, false);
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
    if (reply.result == kClaimPaid) {
        if (MissionListSlot* row = FindRow(_dailyMissionList, reply.uid)) {
            row->MarkRewardTaken();
        }
    }
    UpdateLobbyNewSign();
}

void MissionUI::Recv_S2C_NormalMissionGetReward_Recv(const S2C_NormalMissionGetReward& reply) {
    WaitUI::SetShown(false);
    ShowResultText(kClaimAnswers, reply.result);
    if (reply.result == kClaimPaid) {
        if (MissionListSlot* row = GetNormalMissionSlot(reply.uid)) {
            row->MarkRewardTaken();
            SortNormalMission();
        }
    }
    UpdateLobbyNewSign();
}

void MissionUI::Recv_S2C_DailyMissionCount_Recv(const S2C_DailyMissionCount& notice) {
    if (MissionListSlot* row = FindRow(_dailyMissionList, notice.uid)) {
        row->SetCurCount(notice.curCount);
    }
    UpdateLobbyNewSign();
}

void MissionUI::Recv_S2C_NormalMissionCount_Recv(const S2C_NormalMissionCount& notice) {
    if (MissionListSlot* row = GetNormalMissionSlot(notice.uid)) {
        row->SetCurCount(notice.curCount);
    }
    UpdateLobbyNewSign();
}

void MissionUI::FixedUpdate() {
    const float scrolled = _draggableCamera->Scrolled();
    for (const auto* rows : {&_dailyMissionList, &_normalMissionList}) {
        for (const Handle<MissionListSlot>& row : *rows) {
            if (row && row->Owner().IsActiveSelf()) {
                const float y = row->Owner().LocalPosition().y;
                row->SetTextsShown(std::abs(y + scrolled - kViewMiddleY) < kTextReach);
            }
        }
    }
}

}  // namespace ff
