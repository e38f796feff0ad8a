/*
 * Keeps three speed factors in one shared TimeScales and sets the engine's time scale to their
 * product. Stop sets that scale to zero without touching the factors, and Resume puts back the
 * scale saved when the stop began.
 */
#include "core/time/TimeManager.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

constexpr float kAwakeHeroSkillScale = 3.0f;

struct TimeScales {
    float defaultTimeScale = 1.0f;
    float animationTimeScale = 1.0f;
    float awakeHeroSkillTimeScale = 1.0f;
    // Holds the whole product at the moment of stopping, not the default factor alone.
    float saveDefaultTimeScale = 0.0f;
    bool isStop = false;
};

// Stores one factor and recomputes the product from all three: a battle speed of 2 during a
// threefold skill gives 2 * 1 * 3 = 6.
void SetFactor(float TimeScales::*factor, float value) {
    TimeScales& scales = Service<TimeScales>();
    scales.*factor = value;
    Time::SetScale(scales.defaultTimeScale * scales.animationTimeScale * scales.awakeHeroSkillTimeScale);
}

}  // namespace

void TimeManager::SetDefaultTimeScale(float scale) {
    if (!IsStop()) {
        SetFactor(&TimeScales::defaultTimeScale, scale);
    }
}

void TimeManager::SetAnimationTimeScale(float scale) {
    if (!IsStop()) {
        SetFactor(&TimeScales::animationTimeScale, scale);
    }
}

void TimeManager::OnAwakeHeroSkill() {
    if (Service<Settings>().GetInt("AwakeHeroSkillAcceleration") == 1) {
        SetFactor(&TimeScales::awakeHeroSkillTimeScale, kAwakeHeroSkillScale);
    }
}

void TimeManager::OffAwakeHeroSkill() {
    SetFactor(&TimeScales::awakeHeroSkillTimeScale, 1.0f);
}

void TimeManager::Stop() {
    TimeScales& scales = Service<TimeScales>();
    // A second Stop must not save again: the scale is already 0, and Resume would then leave time
    // standing.
    if (!scales.isStop) {
        scales.saveDefaultTimeScale = Time::Scale();
    }
    scales.isStop = true;
    Time::SetScale(0.0f);
}

void TimeManager::Resume() {
    TimeScales& scales = Service<TimeScales>();
    if (scales.isStop) {
        Time::SetScale(scales.saveDefaultTimeScale);
    }
    scales.isStop = false;
}

bool TimeManager::IsStop() {
    return Service<TimeScales>().isStop;
}

void TimeManager::Reset() {
    Service<TimeScales>() = {};
    Time::SetScale(1.0f);
}

int64_t MyTime::GetTime_t() {
    return Time::UnixSeconds();
}

}  // namespace ff
