// Every change between the lobby and a battle: the loading screen covers it, and a follow-up prepares the new scene.
#pragma once

#include "core/tables/Enums.h"
#include "engine/base/Signal.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ff {

// What a scene change asks of the features, as Service<SceneChangeSignals>(). Each connects when it is created.
struct SceneChangeSignals {
    Signal<bool> setChatShown;      // ChattingUI::Show or Hide
    Signal<> showTopBar;            // UserInfoUI::Show
    Signal<> showLobbyButtons;      // LobbyUI::ShowLobbyButtonPanel
    Signal<LobbyPage> openPage;     // UserInfoUI::ChangeState
    Signal<> restoreHeroBibleInfo;  // HeroBibleHeroInfoUI::RestoreInfo
    Signal<> setUpBattle;           // BattleManager::OnLoadScene
};

class LoadingUI final : public Screen<LoadingUI> {
public:
    enum class LoadingUIState {
        kNone,
        kUIScene,
        kLobby,
        kBattleLobby,
        kMission,
        kArena,
        kBossBattle,
        kDailyDungeon,
        kTower,
        kGuildBossBattle,
        kLobbyToGuildBoss,
        kMiningDungeon,
        kPreviewMode,
        kLobbyToHeroBible,
    };

    static constexpr std::string_view kUI_SCENE = "UIScene";
    static constexpr std::string_view kARENA_SCENE = "Arena";
    static constexpr std::string_view kBOSSBATTLE_SCENE = "BossBattle_01";
    static constexpr std::string_view kGUILDBOSSBATTLE_SCENE = "GuildBossBattle_01";
    static constexpr std::string_view kMININGDUNGEON_SCENE = "arousaldungeon";
    // By day or by night, as the device's clock has it now.
    static std::string_view kLOBBY_SCENE();

    // A change that is still under way is dropped, with its follow-up.
    void LoadSecene(std::string_view sceneName, LoadingUIState state);
    LoadingUIState State() const { return _state; }

private:
    void OnCreated() override;

    Routine Load(std::string sceneName);
    void ShowProgress(float progress);
    void FollowUp();

    FIELD(Slider, _slider_Progress);
    FIELD(Label, _staticLabel_gameDataLoading);

    LoadingUIState _state = LoadingUIState::kNone;
};

}  // namespace ff
