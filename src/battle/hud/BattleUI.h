// The heads-up screen of a battle: what is being fought and how it stands, the running boosts, and the way out.
#pragma once

#include "battle/hud/SkillSlotPanel.h"
#include "core/util/Instances.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

struct BattleKind;

// The chapter's name and the stage's number, as in "Whisperwood 1-9".
std::string AdventureStageName(int stageID);

class BattleUI final : public FirstOfKind<BattleUI> {
public:
    // Prepares the screen for the kind of battle that is starting.
    void Show();
    // Leaves the battle for the lobby.
    void Hide();
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    bool isMission() const;
    bool AllReady() const { return true; }

    void ShowBattleStep();
    void HideBattleStep();
    void SetBattleStep(int lastStep);
    void MoveCenterStep();
    void MoveEndStep();

    void SetArenaEnemyNickname(int level, std::string_view enemyNickname);
    void UpdateArenaTime(int arenaTime);
    void UpdateArenaMyTeamHP(float hp, float maxHp);
    void UpdateArenaEnemyTeamHP(float hp, float maxHp);

    void SetBossDamageLabel(int64_t damage);
    void SetBossGetGoldLabel(int64_t gold);
    void ShowBossPowerUp();
    // The clips of the banners that this battle shows: the opening's, and a world boss's power-up.
    std::vector<ClipPlayer*> Banners() const;
    // The lines of words and a number that grows as the battle goes on, of those that this battle shows: a boss's
    // damage and the gold that it brings.
    std::vector<const Label*> CountingLines() const;

    // Tells the server that the battle is still going on.
    void SetBattleStep2();

    // --- Leaving (BattleExit.cpp)

    // Asks whether to give up, and stops time until the question goes.
    CALLBACK(OnCloseButtonClick);
    CALLBACK(SendBattleStop);
    CALLBACK(BattleStopCancel);
    CALLBACK(OnAutoCancelButton);
    CALLBACK(OnChattingButtonClick);

    // --- Boosts (BattleBoosts.cpp)

    void UpdateLabelGoldBuffEndTime();
    void UpdateLabelExpBuffEndTime();
    CALLBACK(OnPressPlayerLuminsBless);
    CALLBACK(OnReleasePlayerLuminsBless);
    CALLBACK(OnPressPlayerTeamBuff);
    CALLBACK(OnReleasePlayerTeamBuff);

    FIELD(Sprite, _bossHP);

private:
    void OnCreated() override;
    void Update() override;

    void ShowKind();
    void ShowKindLabels(const BattleKind& kind);
    Routine PlayOpening();
    Routine PlayBossPowerUp();
    void MoveStepMarkerTo(const Object& marker);

    bool IsAskingToGiveUp() const;
    void WithdrawQuestion();

    void ShowBoosts();
    void UpdateLuminsBlessText();
    void SetBuffInfo(std::string_view text);

    FIELD(SkillSlotPanel, _skillSlotPanel);
    FIELD(Object, _battleStartAnimation);
    FIELD(Object, Obj_AutoCancelButtonInPlay);

    FIELD(Object, _missionInfoPanel);
    FIELD(Label, _missionNumberLabel);
    FIELD(Object, Obj_StepProgress);
    FIELD(Object, Obj_Step_Start);
    FIELD(Object, Obj_Step_Center);
    FIELD(Object, Obj_Step_End);
    FIELD(Object, Obj_Step_Current);
    FIELD(Label, Label_StepCenter);
    FIELD(Label, Label_StepEnd);

    FIELD(Object, _arenaInfoPanel);
    FIELD(Label, _myNameLabel);
    FIELD(Label, _enemyNameLabel);
    FIELD(Label, Label_ArenaTimer);
    FIELD(Sprite, FilledSprite_ArenaMyTeam);
    FIELD(Sprite, FilledSprite_ArenaEnemyTeam);
    FIELD(Label, Label_ArenaMyTotalHP);
    FIELD(Label, Label_ArenaEnemyTotalHP);

    FIELD(Object, _bossInfoPanel);
    FIELD(Label, Label_BossDamage);
    FIELD(Label, Label_BossGetGold);
    FIELD(Object, Obj_BossPowerUp);
    FIELD(ClipPlayer, Ani_BossPowerUp);

    FIELD(Object, Obj_GoldBuff);
    FIELD(Label, Label_GoldBuffTime);
    FIELD(Object, Obj_ExpBuff);
    FIELD(Label, Label_ExpBuffTime);
    FIELD(Sprite, Sprite_LuminsBless);
    FIELD(Sprite, Sprite_TeamBuff);
    FIELD(Object, Obj_BuffInfo);
    FIELD(Sprite, Obj_BuffInfoBG);
    FIELD(Label, Label_BuffInfo);

    bool _hasStoppedTime = false;
};

}  // namespace ff
