// The screen of two pages: the main lobby, where the party stands, and the battle lobby with the adventure map.
// It outlives scene changes, so it also carries the chosen stage into a battle and back. The adventure's repeat flag,
// _bAutoMission, lies with the other four in Service<AutoRepeat>().
#pragma once

#include <array>

#include "core/tables/Enums.h"
#include "core/util/Constants.h"
#include "core/util/Instances.h"
#include "engine/scene/Members.h"
#include "lobby/adventure/AdvButton.h"
#include "lobby/home/LobbyBuyItemButton.h"
#include "lobby/home/LobbyConnectionEvent.h"
#include "screens/rewards/FirstClearItemUI.h"

namespace ff {

struct S2C_GetFeverTimeInfo;

class LobbyUI final : public FirstOfKind<LobbyUI> {
public:
    // --- The main lobby (LobbyUI.cpp)

    void ShowLobby();
    void Hide();
    // The buttons and the party's models.
    void ShowLobbyButtonPanel();
    void HideLobbyButtonPanel();

    void ShowMissionNewSign() { Obj_MissionNewSign->SetActive(true); }
    void HideMissionNewSign() { Obj_MissionNewSign->SetActive(false); }
    void UpdateFriendNewSign();
    void ShopButtonFxShow() { Obj_ShopButtonFx->SetActive(true); }
    void ShopButtonFxHide() { Obj_ShopButtonFx->SetActive(false); }

    // --- Its buttons (home/LobbyButtons.cpp)

    // Offers to quit.
    CALLBACK(OnBackButtonClick);
    CALLBACK(OnHeroButtonClick);
    CALLBACK(OnHeroBibleButtonClick);
    CALLBACK(OnShopButtonClick);
    CALLBACK(OnManagerButtonClick);
    CALLBACK(OnFriendButtonClick);
    CALLBACK(OnGuildButtonClick);
    CALLBACK(OnMissionButtonClick);
    CALLBACK(OnScenarioBookButtonClick);
    CALLBACK(OnGuideButtonClick);
    CALLBACK(OnDayRewardButtonClick);
    CALLBACK(OnGrowthSupportBoxClick);
    CALLBACK(OnSpecialEditionClick);
    CALLBACK(OnGoogleLeaderBoard);
    CALLBACK(OnGoogleAchievement);
    CALLBACK(OnOfwButtonClick);
    CALLBACK(OnSocialPageButtonClick);
    CALLBACK(OnCafeButtonClick);
    CALLBACK(GoCafe);
    CALLBACK(OnHungryAppClick);
    CALLBACK(GoHngryApp);

    // These have no effect.
    void GotoGoogleDoc() {}
    void OnDayRubyButtonClick() {}
    void HideSelectDeckCard() {}
    void ShowSelectDeckCard() {}
    void UpdateDayRubyTime(int64_t /*seconds*/) {}

    // --- The guide's tip and the package pop-ups of an arrival (home/PackageQueue.cpp)

    // The lobby is calm after an arrival: a tip, then the package pop-ups once a run.
    void StartCalmArrival();
    void UpdateTip();
    void ShowTip(const std::string& text);
    // After the level gifts' answer to the lobby: the guide points to a gift that waits.
    void CheckGrowthSupportBoxTip();
    // A tip shown just before a tour step came up would lie under the step's pointer and hint.
    void HideTipUnderTutorial();
    CALLBACK(OnCloseTip);
    void ShowPackagePopup();
    // The walk through the packages has been made in this run.
    bool HasShownPackagePopups() const { return _isShowPackagePopup; }
    CALLBACK(GoGoogleReview);

    // The package pop-up settles the package asked about: owned, or shown and closed.
    void ClosePackagePopup() { _waitPackageClose = false; }
    // A group shown once is not shown again in the same walk.
    void AddShowPackageGroup(int group) { _showPackageGroup.push_back(group); }
    // The shop item that the walk asks about; the package pop-up's replies read it.
    int32_t _sendPackageID = 0;

    // --- The battle lobby (adventure/BattleLobby.cpp)

    void ShowBattleLobby();
    CALLBACK(OnBattleButtonClick);
    CALLBACK(OnHomeButtonClick);
    CALLBACK(OnNextButtonClick);
    CALLBACK(OnPrevButtonClick);
    CALLBACK(OnArenaButtonClick);
    CALLBACK(OnWorldBossClick);
    CALLBACK(OnTowerButtonClick);
    CALLBACK(OnDailyDungeonButtonClick);
    CALLBACK(OnMinningDungeonButtonClick);
    CALLBACK(OnDropInfoClick);
    CALLBACK(OnArenaCloseButtonClick);
    CALLBACK(OnBossBattleCloseButtonClick);
    const std::string& ChapterTitle() const;

    // --- Starting a stage (adventure/StageStart.cpp). Stages count from 1 on the page shown.

    // Opens the preparation screen, or says why not.
    void MissionStart(int stage);
    // Asks for the stage last chosen. False when it was refused here, and nothing was sent.
    bool SendMissionStart();
    void ShowAdventureFirstClearItem(int stage);

    // The chapter shown, from 0. With -1 the next drawing chooses the one that holds the next stage to clear.
    int _missionPage = -1;
    int _missionNumber = 0;
    // The AdventureData row that a replay or a repeat starts.
    int16_t _lastPlayMissionIndex = -1;

    // The server's events, which other screens read.
    uint8_t _shopRubyBonus = 0;
    uint8_t _miningDungeonRatio = 1;
    bool _isGoldenEggEvent = false;
    int32_t _specilEditionEndTimeSec = -1;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void Update() override;
    void SetHeroUICharacter();
    void SetActiveHeroObj(bool active);
    Routine UpdateServerTime();
    void Recv_S2C_GetFeverTimeInfo(const S2C_GetFeverTimeInfo& reply);
    void LeaveFor(LobbyPage page);

    void SetMissionPage();
    void DrawMap();
    void SetBattleLobbyBG();
    // A tag on the arena button below the arena's level.
    void ShowArenaLevel();
    void ReturnFromBattle();

    bool CheckMissionStart();
    void ContinueAdventure();
    void SendAutoMissionStart();

    // The two callbacks of each stage button: MissionStart1, AdventureFirstClearItemButton1 and so on.
    template <void (LobbyUI::*kMethod)(int), int kStage>
    void ForStage() {
        (this->*kMethod)(kStage);
    }
    // clang-format off
#define STAGE_CALLBACKS(n) \
    Callback _start##n{this, "MissionStart" #n, &Callback::ThunkFor<&LobbyUI::ForStage<&LobbyUI::MissionStart, n>>}; \
    Callback _preview##n{this, "AdventureFirstClearItemButton" #n, \
                         &Callback::ThunkFor<&LobbyUI::ForStage<&LobbyUI::ShowAdventureFirstClearItem, n>>}
    STAGE_CALLBACKS(1); STAGE_CALLBACKS(2); STAGE_CALLBACKS(3);
    STAGE_CALLBACKS(4); STAGE_CALLBACKS(5); STAGE_CALLBACKS(6);
    STAGE_CALLBACKS(7); STAGE_CALLBACKS(8); STAGE_CALLBACKS(9);
#undef STAGE_CALLBACKS
    // clang-format on

    Routine ShowPackagePopupPorcess();

    bool _waitPackageClose = false;
    std::vector<int32_t> _showPackageGroup;
    bool _isShowPackagePopup = false;
    RoutineHandle _packageWalk;
    std::vector<int32_t> _showTipList;
    FIELD(Object, Obj_SpecialEditionButton);
    FIELD(Object, Obj_Tip);
    FIELD(Label, Label_Tip);
    FIELD(Sprite, Sprite_TipLabelBG);

    FIELD(Object, _lobbyButtonUI);
    FIELD(Object, _battleLobbyPanel);
    FIELD(Object, Obj_MissionNewSign);
    FIELD(Object, Obj_FriendNewSigh);
    FIELD(Object, Obj_ShopButtonFx);
    FIELD(Object, Obj_FreeChargeButton);
    FIELD(Object, Obj_CafeButton);
    FIELD(Object, Obj_SocialPageButton);
    FIELD(Object, Obj_ReviewSiteButton);
    FIELD(Label, Label_ServerName);
    FIELD(Label, Label_ServerTime);
    FIELD(LobbyBuyItemButton, BuyItem_MonthlyPack);
    FIELD(LobbyBuyItemButton, BuyItem_GrowthPack);
    // What the server's events light up.
    FIELD(Object, Obj_FeverTime);
    FIELD(Object, Obj_ShopEvent);
    FIELD(Object, Obj_BattleLobbyButtonEvent);
    FIELD(Object, Obj_MiningDungeonEvent);
    // On the arena button while the player is below the level that its battles need; the page opens all the same.
    FIELD(Object, Obj_ArenaLevel);
    FIELD(Label, Label_ArenaLevel);
    FIELD(Object, Obj_GodenEggButton);
    FIELD(LobbyConnectionEvent, Obj_ConnectionEventButton);

    FIELD(Object, _prevButton);
    FIELD(Object, _nextButton);
    FIELD(Label, _missionStageLabel);
    FIELD(Sprite, _battleLobbyBG);
    FIELD(Label, Label_Difficulty);
    FIELDS(AdvButton, _advButton);
    FIELD(FirstClearItemUI, _firstClearUI);

    std::array<Handle<Object>, ClientConst::kMaxPartyCharacter> _heroObj;
    int _lastMissionPage = 0;
    // The player's progress when the map was last drawn.
    int _clearMissionIndex = -1;
    bool _bHome = true;
    bool _isFirstShow = true;
    int _lastShowLevel = 0;
};

}  // namespace ff
