/*
 * Sets up an object that outlives scene changes, applies the stored quality and frame rate, and
 * watches a few keys. The options use the same static getters and setters: a setting is stored as
 * an index, and its setter both saves it and applies it to the Application.
 */
#include "startup/shell/Main.h"

#include "battle/hud/CameraDummy.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/platform/PlatformHelper.h"
#include "core/text/Texts.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Services.h"
#include "net/Network.h"
#include "startup/login/GameSaveDataManager.h"
#include "startup/shell/UIManager.h"

namespace ff {
namespace {

constexpr std::string_view kQualitySetting = "QualitySetting";
constexpr std::string_view kFpsSetting = "FpsSetting";
// The index used when nothing is stored: quality level 1, or the 30 of kFrameRates.
constexpr int kMiddle = 1;
constexpr int kFrameRates[] = {15, 30, 60};

// Marks the entry scene.
class StartSceneMain final : public Component {};

}  // namespace

REGISTER_COMPONENT(Main);
REGISTER_COMPONENT(StartSceneMain);

void Main::OnCreated() {
    Owner().KeepAcrossScenes();
    // Added to this object so that the save data also survives a change of scene.
    Owner().Add<GameSaveDataManager>();
    Service<Application>().keepsScreenAwake = true;
}

void Main::OnStarted() {
    // Setting what was just read looks idle, but it is what hands the stored value to the
    // Application.
    SetQualitySetting(GetQualitySetting());
    SetFpsSetting(GetFpsSetting());
}

void Main::Update() {
    const Input& input = Service<Input>();
    if (input.WasReleased(Key::kF1)) {
        ClearSaveData();
    }
    if (input.WasReleased(Key::kF2)) {
        Network::Instance->Shutdown();
    }
    if (input.WasReleased(Key::kF3)) {
        StepCameraDummy();
    }
    // The lobby's top bar comes with the UI scene, and takes over the back key.
    if (input.WasReleased(Key::kBack) && !UIManager::Instance) {
        AskToExit();
    }
}

void Main::AskToExit() {
    MessageBoxUI& box = *MessageBoxUI::Instance;
    // The question would replace an open box, whose OK may be the start-up's only way on.
    if (!box.IsShown()) {
        box.PushMessageBox(SystemText("ExitGameQuestion"), &Owner(), "QuitGame", SystemText("Exit"));
    }
}

void Main::StepCameraDummy() {
    ++_currentStep;
    if (_cameraDummy) {
        // The step is counted up before use, so the first press gives 750 and the second 800.
        // Presses count even while there is no dummy.
        _cameraDummy->Move(static_cast<float>(700 + 50 * _currentStep), 0.0f, 750.0f);
    }
}

int Main::GetQualitySetting() {
    return Service<Settings>().GetInt(kQualitySetting, kMiddle);
}

void Main::SetQualitySetting(int flag) {
    Service<Settings>().SaveInt(kQualitySetting, flag);
    Service<Application>().qualityLevel = flag;
}

int Main::GetFpsSetting() {
    return Service<Settings>().GetInt(kFpsSetting, kMiddle);
}

void Main::SetFpsSetting(int flag) {
    Service<Settings>().SaveInt(kFpsSetting, flag);
    // 0, 1 and 2 give 15, 30 and 60. An index outside the table leaves the Application's rate as
    // it was.
    if (flag >= 0 && flag < std::ssize(kFrameRates)) {
        Service<Application>().targetFrameRate = kFrameRates[flag];
    }
}

// Message boxes call this by its name, from here and from GameNetworkHost, so their strings must
// change with it.
void Main::QuitGame() {
    PlatformHelper::Instance->CloseBanner();
}

void Main::ClearSaveData() {
    GameSaveDataManager::Instance->ClearData();
}

}  // namespace ff
