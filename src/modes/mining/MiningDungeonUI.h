// The mine's page: its keys and their recharge, four difficulties with a tip each, and for the chosen one its enemies
// and the awakening stones it pays, with a badge while an event multiplies them.
#pragma once

#include "core/tables/StageRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "screens/cells/HeroTeamSlotUI.h"

namespace ff {

class MiningDungeonUI final : public Screen<MiningDungeonUI> {
public:
    static constexpr int kDifficulties = 4;

    // The first row of that difficulty; null when there is none.
    static RowPtr<MiningDungeonData> GetData(int level);

    void Show();
    void Hide();

    // The row shown, which the battle plays once the scene has changed; null when the table has none for the choice.
    const RowPtr<MiningDungeonData>& SelectDungeonData() const { return _selectDungeonData; }
    int CurrentSelectLevel() const { return _currentSelectLevel; }

    void Send_Play();
    void UpdateCargeLabel();

    CALLBACK(OnLevelofDifficultyClick);
    CALLBACK(OnStartButtonClick);
    CALLBACK(OnCloseButtonClick);

private:
    void OnCreated() override;
    void Recv_MiningKeyInfo();
    void UpdateInfo();

    FIELD(Object, _uiObj);
    FIELDS(HeroTeamSlotUI, _monsterSlot);
    FIELD(Label, _label_RewardItemName);
    FIELDS(Toggle, _levelofDifficultyToggle);
    FIELDS(Label, _label_LevelOfdiffultyTip);
    FIELDS(Sprite, _sprite_Keys);
    FIELD(Label, _label_ChargeTime);
    FIELD(Object, Obj_Event);
    FIELD(Label, Label_Event);
    FIELD(Label, Label_DungeonName);

    int _currentSelectLevel = 0;
    RowPtr<MiningDungeonData> _selectDungeonData;
};

}  // namespace ff
