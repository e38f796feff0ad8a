// The root of the application: the stored quality and frame rate, the back key before the lobby, the developers' keys.
#pragma once

#include "engine/scene/Members.h"

namespace ff {

class CameraDummy;

class Main final : public Single<Main> {
public:
    // 0 low, 1 middle, 2 high.
    static int GetQualitySetting();
    static void SetQualitySetting(int flag);
    // 0, 1 and 2 are 15, 30 and 60 frames a second. Any other is stored, and changes nothing.
    static int GetFpsSetting();
    static void SetFpsSetting(int flag);

    CALLBACK(QuitGame);
    static void ClearSaveData();

    // Stops the connection's work.
    bool _bPause = false;
    // Where F3 sends its destinations.
    Handle<CameraDummy> _cameraDummy;

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;

    void AskToExit();
    void StepCameraDummy();

    int _currentStep = 0;
};

}  // namespace ff
