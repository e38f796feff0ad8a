// What the game asks of the program that runs it, and hears from it. Reach it as Service<Application>().
#pragma once

#include "engine/base/Signal.h"

namespace ff {

struct Application {
    // The current frame still runs to its end.
    void Quit() { hasQuit = true; }

    bool hasQuit = false;
    int targetFrameRate = 60;
    int qualityLevel = 1;  // 0 low, 1 middle, 2 high.
    bool keepsScreenAwake = false;

    // The game is back from the background.
    Signal<> resumed;
};

}  // namespace ff
