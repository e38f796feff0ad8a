/*
 * Changes scenes behind a loading screen. LoadSecene drops a load under way, covers the screen and
 * starts the Load routine, which goes through the scene "Empty", follows the background load frame
 * by frame, uncovers the screen and calls FollowUp. FollowUp chooses by _state which signals
 * prepare the new scene. The first hero list triggers the change to the lobby.
 */
#include "core/loading/LoadingUI.h"

#include "core/dialogs/Indicators.h"
#include "core/dialogs/NoticeBoxUI.h"
#include "core/inventory/InventoryEvents.h"
#include "core/platform/LoadCDNConfigJSON.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr int kDawnHour = 6;
constexpr int kDuskHour = 18;

SceneChangeSignals& Features() {
    return Service<SceneChangeSignals>();
}

// Chat goes the opposite way to the two indicators: it is hidden while they are shown.
void Cover(bool covered) {
    WaitUI::SetShown(covered);
    Features().setChatShown.Emit(!covered);
    ConnectUI::SetShown(covered);
}

void OpenPageAtNormalSpeed(LobbyPage page) {
    // Both time scales are back at 1 before the listeners of openPage run.
    TimeManager::SetDefaultTimeScale(1.0f);
    TimeManager::SetAnimationTimeScale(1.0f);
    Features().openPage.Emit(page);
}

void RunNoticeHook() {
    if (NoticeBoxUI::Instance) {
        // If no remote configuration is loaded, this is an empty one and the notice text is empty
        // too.
        const CDNConfig& config = RemoteConfig();
        NoticeBoxUI::Instance->PushMessageBox(PlatformHelper::IsKoreaVersion() ? config.noticeText : config.noticeEng);
    }
}

}  // namespace

REGISTER_COMPONENT(LoadingUI);

std::string_view LoadingUI::kLOBBY_SCENE() {
    const int hour = Time::LocalDate().hour;
    // Dawn is included and dusk is not: hours 6 to 17 give the day scene, 18 to 5 the night scene.
    return hour >= kDawnHour && hour < kDuskHour ? "Lobby_v01" : "Lobby_v01Night";
}

void LoadingUI::OnCreated() {
    const auto openLobby = [this] { LoadSecene(kLOBBY_SCENE(), LoadingUIState::kLobby); };
    Service<InventoryEvents>().firstHeroListArrived.Connect(*this, openLobby);
}

void LoadingUI::LoadSecene(std::string_view sceneName, LoadingUIState state) {
    Log::Debug("LoadScene :{}", sceneName);
    // The old routine must stop before _state changes; otherwise it could finish later and run the
    // follow-up of the new state for the wrong scene.
    StopAllRoutines();
    Service<Scenes>().DropBackgroundLoad();

    Show();
    ShowProgress(0.0f);
    _state = state;
    Cover(true);
    StartRoutine(Load(std::string(sceneName)));
}

// The name is taken by value, since the routine resumes after LoadSecene has returned and a view
// might then point at nothing.
Routine LoadingUI::Load(std::string sceneName) {
    // The loading screen gets drawn before the old scene goes.
    co_await EndOfFrame();
    co_await EndOfFrame();
    Service<Scenes>().Load("Empty");
    const std::shared_ptr<const SceneLoad> load = Service<Scenes>().LoadInBackground(sceneName);
    while (!load->done) {
        ShowProgress(load->progress);
        co_await NextFrame();
    }
    ShowProgress(1.0f);
    // Uncovering hides WaitUI and ConnectUI, so it comes before the follow-up; afterwards it would
    // also hide one that a listener had just shown.
    Cover(false);
    Hide();
    FollowUp();
}

void LoadingUI::ShowProgress(float progress) {
    _slider_Progress->SetValue(progress);
    _staticLabel_gameDataLoading->SetText(GameText("LoadingUI_GameDataLoading", FormatNumber(progress, "0")));
}

void LoadingUI::FollowUp() {
    using enum LoadingUIState;
    switch (_state) {
        case kNone:
        case kUIScene:
            break;
        case kLobby:
            Features().showTopBar.Emit();
            Features().showLobbyButtons.Emit();
            OpenPageAtNormalSpeed(LobbyPage::kLobby);
            RunNoticeHook();
            break;
        case kBattleLobby:
            Features().showTopBar.Emit();
            OpenPageAtNormalSpeed(LobbyPage::kBattleLobby);
            break;
        case kLobbyToGuildBoss:
            Features().openPage.Emit(LobbyPage::kGuild);
            break;
        case kLobbyToHeroBible:
            // The page is opened before its information is restored.
            OpenPageAtNormalSpeed(LobbyPage::kHeroBibleHeroInfo);
            Features().restoreHeroBibleInfo.Emit();
            break;
        // All battle states share one signal; its listeners can tell them apart by State().
        case kMission:
        case kArena:
        case kBossBattle:
        case kDailyDungeon:
        case kTower:
        case kGuildBossBattle:
        case kMiningDungeon:
        case kPreviewMode:
            Features().setUpBattle.Emit();
            break;
    }
}

}  // namespace ff
