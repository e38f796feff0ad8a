// What is shown over the battle when a wave or the whole fight has ended: a headline, the reward, and the way back to
// the lobby. The battle opens it through BattleSignals.
#pragma once

#include "core/util/Instances.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "modes/result/ResultRewardView.h"
#include "screens/battle/BattleSignals.h"

namespace ff {

enum DMBattleEndResult : int16_t;

enum class BattleResultType {
    eNone,
    eMissionStepClear,
    eMissionClear,
    eMissionFail,
    eArenaWin,
    eArenaLose,
    eTowerClear,
    eTowerFail,
};

class BattleResultPanel final : public FirstOfKind<BattleResultPanel> {
public:
    // --- Openers (result/ResultOpeners.cpp)

    // Has no button, and hides itself while the heroes march on.
    void ShowMissionStepResult(int64_t goldCount);
    // Also for an arena win. Waits for the first-clear pop-up to close.
    void ShowMissionClear(DropItemType itemType, int16_t dropItemUID, int64_t count);
    // Ignored while another result is shown.
    void ShowMissionFail();
    void BossBattleEnd(int16_t gold);
    void ShowTowerClear(int itemID, int itemCount);
    void ShowDailyDungeonClear(int presentItemID, int subItemID, int itemCount, int16_t soulStoneCount);
    void ShowMiningDungeonClear(int tableID, uint8_t eventRatio);
    void DMBattleEnd(DMBattleEndResult result);

    // --- Closing

    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    // Gives the screen back to the skill panel.
    void Hide();
    // These three leave the battle.
    CALLBACK(OnCloseButtonClick);
    CALLBACK(OnNextAdventurePlayClick);
    CALLBACK(OnReplayClick);
    CALLBACK(OnAutoCancelButton);
    CALLBACK(OnDMStartClick);

    // The battle lobby reads and clears these.
    bool isNextAdvPlayClicked = false;
    bool isRePlayClicked = false;

private:
    // A banner from the atlas "result", with its word on it in the player's language.
    struct Headline {
        std::string_view sprite;
        Vec2 size;
        std::string_view key;
        bool isWin;
    };

    // The end of a battle, as it is put on the screen.
    struct Display {
        Headline headline;
        ResultReward reward{};
        int mileage = 0;
        // Whether the player is told that the result closes by itself.
        bool announcesRepeat = false;
    };

    static constexpr float kNotArmed = -1.0f;

    void OnCreated() override;
    void Update() override;

    void Show(BattleResultType resultType);
    void HideAllParts();
    void HideRepeatNotice();
    void Present(const Display& display);
    void ShowHeadline(const Headline& headline);
    void OfferToLeave();
    void OfferMoreAdventure();
    void UpdateCountdown();
    Routine Animate(Handle<ClipPlayer> result);
    Routine RealShowMissionClear(ResultReward drop);

    static const Headline kWin;
    static const Headline kVictory;
    static const Headline kLose;
    static const Headline kFailed;
    static const Headline kResult;
    static const Headline kWinText;
    static const Headline kLoseText;

    FIELD(Object, _shade);
    FIELD(Object, _centerpiece);
    FIELD(ClipPlayer, _winObject);
    FIELD(ClipPlayer, _failObject);
    FIELD(Sprite, _topTextSprite_Win);
    FIELD(Sprite, _topTextSprite_Fail);
    FIELD(ResultRewardView, _reward);
    FIELD(Object, Obj_Event);
    FIELD(Object, Obj_Advice);
    FIELD(Object, Obj_Mileage);
    FIELD(Label, Label_Mileage);
    FIELD(Label, _autoLabel);
    FIELD(LayoutTable, Table_Buttons);
    FIELD(Object, _autoCancelButton);
    FIELD(Object, _closeButton);
    FIELD(Object, Obj_NextAdvButton);
    FIELD(Object, Obj_ReplayAdvButton);

    BattleResultType _resultType = BattleResultType::eNone;
    // When the wave result opened, on the real clock.
    double _showStartTime = 0.0;
    // Seconds until a repeating mode closes the result.
    float _showEndTime = kNotArmed;
};

}  // namespace ff
