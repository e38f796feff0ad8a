// The speed of game time: the product of the player's battle speed, an animation's factor and an awakened skill's.
#pragma once

#include <cstdint>

namespace ff {

struct TimeManager {
    // Both are ignored, and not remembered, while time is stopped.
    static void SetDefaultTimeScale(float scale);
    static void SetAnimationTimeScale(float scale);

    // Threefold speed, if the player has chosen it in the options.
    static void OnAwakeHeroSkill();
    static void OffAwakeHeroSkill();

    // Stops do not nest: one Resume restores the scale from before the first of them.
    static void Stop();
    static void Resume();
    static bool IsStop();

    // Normal speed, and running.
    static void Reset();
};

struct MyTime {
    // Whole Unix seconds: the clock of the stamina charge times.
    static int64_t GetTime_t();
};

}  // namespace ff
