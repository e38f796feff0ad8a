// The stored settings that the preparation screen and the skill panel share.
#pragma once

#include <vector>

namespace ff {

// 0 is normal speed, 1 double and 2 triple.
int Battle2XSpeed();
void SetBattle2XSpeed(int speed);

// A skill slot's index is its hero's position x 2 + the skill's number.
inline constexpr int kSkillSlotCount = 10;
inline constexpr int kMaxReservedSkills = 3;

// The skill slots that a repeating adventure queues at the start of a wave (from 0). Stored numbers that name no slot
// are left out.
std::vector<int> PresetSkills(int step);
void SetPresetSkills(int step, const std::vector<int>& slots);

}  // namespace ff
