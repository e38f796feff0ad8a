// The daily dungeon page: the dungeon of each weekday in four difficulties, with its enemies, its reward and the keys
// left today. A start is confirmed once and paid with a key, or with rubies when none is left.
#pragma once

#include "core/tables/StageRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "screens/cells/HeroTeamSlotUI.h"

namespace ff {

struct S2C_DailyDungeonKeyInfo;
struct S2C_DailyDungeonBattleStart;

class DailyDungeonUI final : public Screen<DailyDungeonUI> {
public:
    static constexpr uint8_t kWeekdays = 7;

    // The first row of that weekday and difficulty; null when there is none.
    static RowPtr<DailyDungeonData> GetData(int dayOfWeek, int level);

    void Show();
    void Hide();

    // The row shown, which the battle plays once the scene has changed; null when the table has none for the choice.
    const RowPtr<DailyDungeonData>& SelectDungeonData() const { return _selectDungeonData; }
    uint8_t DayOfWeek() const { return _dayofWeek; }
    int CurrentSelectLevel() const { return _currentSelectLevel; }

    CALLBACK(OnCloseButtonClick);
    CALLBACK(OnDayofWeekToggleClick);
    CALLBACK(OnLevelofDifficultyClick);
    CALLBACK(OnStartButtonClick);
    CALLBACK(Send_NoRubyPlay);
    CALLBACK(Send_UseRubyPlay);

private:
    void OnCreated() override;
    void Recv_S2C_DailyDungeonKeyInfo(const S2C_DailyDungeonKeyInfo& reply);
    void Recv_S2C_DailyDungeonBattleStart(const S2C_DailyDungeonBattleStart& reply);
    void UpdateInfo();
    void ShowReward(const DailyDungeonData& row);
    void Send_Play(bool useRuby);

    FIELD(Object, _uiObj);
    FIELDS(Toggle, _daysToggle);
    FIELDS(HeroTeamSlotUI, _monsterSlot);
    FIELD(Sprite, _sprite_RewardItem);
    FIELD(Label, _label_RewardItemName);
    FIELD(Sprite, _sprite_RewardHeroPeice);
    FIELD(Label, _label_RewardHeroPeiceName);
    FIELDS(Toggle, _levelofDifficultyToggle);
    FIELD(Label, _label_DailyDungeonKeyCount);
    FIELDS(Label, _label_LevelOfdiffultyTip);
    FIELD(Label, Label_DungeonName);

    uint8_t _dailyDungeonKeyCount = 0;
    uint8_t _dayofWeek = 0;
    int _currentSelectLevel = static_cast<int>(DailyDungeonLevel::kLow);
    RowPtr<DailyDungeonData> _selectDungeonData;
};

}  // namespace ff
