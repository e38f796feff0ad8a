// How long a fighter must wait before it can use one of its skills again, in seconds of game time.
#pragma once

#include <algorithm>

namespace ff {

struct SkillCoolTime {
    float _timer = 0.0f;  // Ready at 0.
    float _coolTime = 0.0f;

    void SetCoolTime(float coolTime) { _coolTime = coolTime; }
    void ResetCoolTime() { _timer = _coolTime; }
    void Advance(float seconds) { _timer = std::max(_timer - seconds, 0.0f); }
};

}  // namespace ff
