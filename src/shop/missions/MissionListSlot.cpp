/*
 * Keeps a private copy of one mission's record and turns it, with the table rows for the mission
 * and its reward, into labels, an icon and a claim button. Both setters store the record and the
 * daily flag, then run Redraw. The flag later decides which table is searched and which claim
 * message is sent.
 */
#include "shop/missions/MissionListSlot.h"

#include "core/data/Table.h"
#include "core/dialogs/Indicators.h"
#include "core/text/Texts.h"
#include "net/Requests.h"
#include "net/protocol/messages/Mission.h"
#include "screens/rewards/RewardLook.h"
#include "shop/missions/MissionBoard.h"

namespace ff {
namespace {

// A box of heroes or items shows its name rather than an amount.
bool IsRandomBox(PresentItemType type) {
    return type == PresentItemType::ePresent_RandomCard || type == PresentItemType::ePresent_RandomItem;
}

// With no space in the text, find gives npos and substr keeps it whole; "Hero Box" gives "Hero".
std::string FirstWord(std::string_view text) {
    return std::string(text.substr(0, text.find(' ')));
}

}  // namespace

REGISTER_COMPONENT(MissionListSlot);

void MissionListSlot::OnStarted() {
    StaticLabel_MissionReward->SetText(GameText("StaticLabel_MissionReward"));
    StaticLabel_AchievementRewardReceived->SetText(GameText("StaticLabel_AchievementRewardReceived"));
}

void MissionListSlot::SetDailyMissionData(const MissionData& data) {
    _data = data;
    _isDailyMission = true;
    Redraw();
}

void MissionListSlot::SetNormalMissionData(const MissionData& data) {
    _data = data;
    _isDailyMission = false;
    Redraw();
}

RowPtr<NormalMissionData> MissionListSlot::GetNormalMissionData() const {
    // _data is tested first, since a row that has been given no record has no uid to look up.
    return _data && !_isDailyMission ? Table<NormalMissionData>::GetProperty(_data->uid) : nullptr;
}

bool MissionListSlot::IsCanGetReward() const {
    return _data && ff::IsCanGetReward(*_data, _isDailyMission);
}

// A mission or a reward that the tables lack leaves the row's words as they were.
void MissionListSlot::Redraw() {
    const MissionProperty* mission = _data ? FindMission(_data->uid, _isDailyMission) : nullptr;
    if (!mission) {
        return;
    }
    // Comes before the count is written and compared, so that both use the record as this call
    // leaves it.
    HoldToGoal(*_data, *mission);
    _label_MissionTitle->SetText(mission->Title);
    _label_MissionInfo->SetText(mission->Info);
    _label_ProgressCount->SetText(Format("{0}/{1}", _data->curCount, mission->Count));
    if (const RowPtr<PresentItemData> reward = Table<PresentItemData>::GetProperty(mission->PresentItemID)) {
        const RewardLook* look = FindRewardLook(reward->Type);
        _sprite_RewardItemIcon->SetSprite(AtlasName(look ? look->atlas : RewardAtlas::kShared), reward->Icon);
        // For other rewards the amount is grouped by thousands, so 1500 reads "x1,500".
        if (!IsRandomBox(reward->Type)) {
            _label_RewardItemCount->SetText(Format("x{0:#,##0}", mission->PresentCount));
        } else if (_isDailyMission) {
            _label_RewardItemCount->SetText(FirstWord(reward->Name));
        } else {
            _label_RewardItemCount->SetText(mission->Name);
        }
    }

    // Both objects are set either way, so a row given another mission sheds the state of the last
    // one.
    Obj_Looted->SetActive(_data->getItem);
    _button_GetReward->Owner().SetActive(!_data->getItem);
    // A taken reward needs no button text or state, as the button is hidden; the next unclaimed
    // record sets both again.
    if (_data->getItem) {
        _clearIcon->SetActive(true);
        return;
    }
    // At 3 of 5 the button is disabled and reads as in progress; at 5 of 5 it can be pressed.
    const bool reached = _data->curCount >= mission->Count;
    _clearIcon->SetActive(reached);
    _label_GetReward->SetText(GameText(reached ? "Label_AchievementGetReward" : "Label_AchievementInProgress"));
    _button_GetReward->SetEnabled(reached);
}

void MissionListSlot::SetTextsShown(bool shown) {
    _label_MissionTitle->Owner().SetActive(shown);
    _label_MissionInfo->Owner().SetActive(shown);
}

// Not queued: the busy indicator stays until the answer comes.
void MissionListSlot::Send_GetReward() {
    if (!_data) {
        return;
    }
    // Shown only after the check for a record, since without a request no answer would come to
    // take the indicator down.
    WaitUI::SetShown(true);
    if (_isDailyMission) {
        Send<C2S_DailyMissionGetReward>(_data->uid);
    } else {
        Send<C2S_NormalMissionGetReward>(_data->uid);
    }
}

}  // namespace ff
