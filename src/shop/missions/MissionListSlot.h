// One row of the mission screen: a daily or a continuing mission with its progress, its reward and the button that
// claims it. The row draws a copy of the mission's record, which the page's list of missions gives it anew whenever the
// record changes or the row comes into view.
#pragma once

#include <optional>

#include "core/tables/RewardRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/protocol/RewardRecords.h"

namespace ff {

class MissionListSlot : public Component {
public:
    void SetDailyMissionData(const MissionData& data);
    void SetNormalMissionData(const MissionData& data);

    bool HasData() const { return _data.has_value(); }
    // Only while HasData().
    const MissionData& Data() const { return *_data; }
    bool IsDailyMission() const { return _isDailyMission; }
    // Null for a daily row, or a mission that the tables lack.
    RowPtr<NormalMissionData> GetNormalMissionData() const;
    bool IsCanGetReward() const;

    // Shows the title and the description only while the row is near enough to the view to be seen.
    void SetTextsShown(bool shown);

    CALLBACK(Send_GetReward);

private:
    void OnStarted() override;
    void Redraw();

    std::optional<MissionData> _data;
    bool _isDailyMission = false;

    FIELD(Label, _label_MissionTitle);
    FIELD(Label, _label_MissionInfo);
    FIELD(Sprite, _sprite_RewardItemIcon);
    FIELD(Label, _label_RewardItemCount);
    FIELD(Label, _label_ProgressCount);
    FIELD(Button, _button_GetReward);
    FIELD(Label, _label_GetReward);
    FIELD(Object, _clearIcon);
    FIELD(Object, Obj_Looted);
    FIELD(Label, StaticLabel_MissionReward);
    FIELD(Label, StaticLabel_AchievementRewardReceived);
};

}  // namespace ff
