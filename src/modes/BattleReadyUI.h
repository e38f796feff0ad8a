// The last page before a battle: the team, the enemies, the speed and automatic repetition. The repeat flags that its
// start button sets lie in Service<AutoRepeat>().
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Toggle.h"
#include "modes/ready/AutoSetupSkillSlot.h"
#include "net/protocol/BattleType.h"
#include "screens/cells/HeroTeamSlotUI.h"

namespace ff {

struct StagePreview;

class BattleReadyUI final : public Screen<BattleReadyUI> {
public:
    // `str` is the line that asks the player to confirm. The caller has made its own checks.
    void Show(BattleType battleType, std::string_view str);

    CALLBACK(OnCloseButtonClick);
    CALLBACK(OnBattleStartButtonClick);
    CALLBACK(OnPrevTeamClick);
    CALLBACK(OnNextTeamClick);
    CALLBACK(On2xButtonToggle);
    CALLBACK(On3xButtonToggle);
    CALLBACK(OnAutoRestartToggle);

    // --- The pop-up with a repeated adventure's skill presets and stop options (ready/AutoSetup.cpp)

    CALLBACK(OnAutoSetupButtonClick);
    CALLBACK(OnChangeAutoSetupSkillTab);
    // The pressed object is named "<anything>_<skill slot index>".
    CALLBACK(OnAutoSetupSkillSlotClick, Object& pressed);
    CALLBACK(OnAutoSetupCloseButtonClick);
    CALLBACK(OnChangeMaxLevelStop);
    CALLBACK(OnChangeAllMaxLevelStop);

private:
    void OnCreated() override;
    void ShowKindBlock(std::string_view str);
    void ShowStage(const StagePreview& stage);
    void ShowTeam();
    void RequestDeck(int deck);
    void SendStart();
    void ShowSpeed(int speed);
    void OnSpeedToggle(const Toggle& toggle, int speed);

    void SetAutoSetupSkillTab(int step);
    void ToggleReservation(int slotIndex);
    void ShowReservations();

    FIELDS(HeroTeamSlotUI, _teamSlots);
    FIELD(Label, _label_SelectTeam);
    FIELD(Object, _object_leftArrow);
    FIELD(Object, _object_rightArrow);
    FIELD(Toggle, _toggle_2x);
    FIELD(Toggle, _toggle_3x);
    FIELD(Toggle, _toggle_AutoRestart);

    FIELD(Object, _adventureObj);
    FIELD(Label, _label_Adventure_StageInfo);
    FIELD(Label, _label_Adventure_BattleInfo);
    FIELD(Object, Label_Tower);
    FIELDS(HeroTeamSlotUI, _adventure_MonsterSloats);
    FIELD(LayoutTable, Table_Monsters);
    FIELD(Object, _arenaObj);
    FIELD(Label, _label_Arena_BattleInfo);
    FIELD(Object, _bossBattleObj);
    FIELD(Label, _label_BossBattle_BattleInfo);
    FIELD(Object, _dailyDungeonObj);
    FIELD(Label, _label_DailyDungeon_BattleInfo);

    FIELD(Object, Obj_AutoSettupButton);
    FIELD(Object, Obj_AutoSetup);
    FIELDS(Toggle, Toggle_AutoSetupSkillTab);
    FIELD(Toggle, Toggle_MaxLevelStop);
    FIELD(Toggle, Toggle_AllMaxLevelStop);
    FIELDS(AutoSetupSkillSlot, _autoSetupSkillSlots);
    // Both by skill slot index.
    FIELDS(Label, Label_AutoSetupSkillReservation);
    FIELDS(Object, Obj_ReservedMark);

    BattleType _battleType = eBattle_None;
    // The wave whose tab is open, from 0, and its reserved skill slots, oldest first.
    int _autoSetupStep = 0;
    std::vector<int> _autoSetupSkillList;
};

}  // namespace ff
