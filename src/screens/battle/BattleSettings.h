// The stored settings that the preparation screen and the skill panel share.
#pragma once

#include <string_view>
#include <vector>

namespace ff {

// 0 is normal speed, 1 double and 2 triple.
int Battle2XSpeed();
void SetBattle2XSpeed(int speed);
// The switch of a speed went on or off: on chooses that speed, off goes back to normal from it and leaves another be.
void SwitchBattleSpeed(int speed, bool on);

// A skill slot's index is its hero's position x 2 + the skill's number.
inline constexpr int kSkillSlotCount = 10;
inline constexpr int kMaxReservedSkills = 3;

// The skill slots that a repeating adventure queues at the start of a wave (from 0). Stored numbers that name no slot
// are left out.
std::vector<int> PresetSkills(int step);
void SetPresetSkills(int step, const std::vector<int>& slots);

// With 1, a repeating adventure stops when one hero reaches the highest level, or when all have.
inline constexpr std::string_view kStopAtOnceMaxLevelSetting = "AutoSetup_OnceMaxLevel";
inline constexpr std::string_view kStopAtAllMaxLevelSetting = "AutoSetup_AllMaxLevel";

}  // namespace ff
