/*
 * Keeps the battle speed and the queued skills in the Settings service and holds no copy of its
 * own. A wave's queue is spread over kMaxReservedSkills integer entries, one for each place in the
 * order, and reader and writer build the keys with the same helper.
 */
#include "screens/battle/BattleSettings.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Services.h"
#include "engine/text/Format.h"

namespace ff {
namespace {

constexpr std::string_view kSpeedSetting = "BattleSpeed";
constexpr int kNoSlot = -1;
constexpr int kNormalSpeed = 0;

std::string PresetSetting(int step, int order) {
    return Format("AutoSkill_Step_{0}_{1}", step, order);
}

}  // namespace

int Battle2XSpeed() {
    return Service<Settings>().GetInt(kSpeedSetting);
}

void SetBattle2XSpeed(int speed) {
    Service<Settings>().SaveInt(kSpeedSetting, speed);
}

void SwitchBattleSpeed(int speed, bool on) {
    if (on) {
        // Two switches may report in either order. With 1 stored and 2 chosen, "2 on, 1 off"
        // leaves 2, and "1 off, 2 on" passes through 0 to 2.
        SetBattle2XSpeed(speed);
    } else if (Battle2XSpeed() == speed) {
        SetBattle2XSpeed(kNormalSpeed);
    }
}

std::vector<int> PresetSkills(int step) {
    std::vector<int> slots;
    for (int order = 0; order < kMaxReservedSkills; ++order) {
        const int slot = Service<Settings>().GetInt(PresetSetting(step, order), kNoSlot);
        // Gaps close up: stored values 4, -1, 7 come back as {4, 7}.
        if (slot >= 0 && slot < kSkillSlotCount) {
            slots.push_back(slot);
        }
    }
    return slots;
}

void SetPresetSkills(int step, const std::vector<int>& slots) {
    Settings& settings = Service<Settings>();
    for (int order = 0; order < kMaxReservedSkills; ++order) {
        // Every place is written, so a shorter list clears what a longer one left: {4} stores 4,
        // -1, -1. Entries past the last place are dropped.
        settings.SetInt(PresetSetting(step, order), order < std::ssize(slots) ? slots[order] : kNoSlot);
    }
    settings.Save();
}

}  // namespace ff
