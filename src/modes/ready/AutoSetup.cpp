// The pop-up in which the player says which skills a repeated adventure uses first, and when it stops.
#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "core/text/Texts.h"
#include "engine/platform/Settings.h"
#include "engine/text/Strings.h"
#include "engine/ui/ToggleList.h"
#include "modes/BattleReadyUI.h"
#include "screens/battle/BattleSettings.h"

namespace ff {
namespace {

// Takes the slot number from the part after the first underscore: "Slot_3" gives 3. A name without
// an underscore gives no slot.
std::optional<int> SlotIndexIn(std::string_view buttonName) {
    const auto parts = Split(buttonName, '_');
    return parts.size() < 2 ? std::nullopt : ParseNumber<int>(parts[1]);
}

}  // namespace

void BattleReadyUI::OnAutoSetupButtonClick() {
    Obj_AutoSetup->SetActive(true);
    SwitchOn(Toggle_AutoSetupSkillTab, 0);
    // Called directly, so that the first tab's skills are loaded without relying on the toggle to
    // report a change.
    SetAutoSetupSkillTab(0);
    Toggle_AllMaxLevelStop->SetValue(Service<Settings>().GetInt(kStopAtAllMaxLevelSetting) == 1);
    Toggle_MaxLevelStop->SetValue(Service<Settings>().GetInt(kStopAtOnceMaxLevelSetting) == 1);
}

void BattleReadyUI::OnAutoSetupCloseButtonClick() {
    Obj_AutoSetup->SetActive(false);
}

void BattleReadyUI::OnChangeAutoSetupSkillTab() {
    if (const std::optional<int> step = ChosenIndex(Toggle_AutoSetupSkillTab)) {
        SetAutoSetupSkillTab(*step);
    }
}

// Loads the step's saved skills into a working list, which later clicks edit, and redraws the deck
// and the marks. The step is remembered so that a click saves to the same preset.
void BattleReadyUI::SetAutoSetupSkillTab(int step) {
    _autoSetupStep = step;
    _autoSetupSkillList = PresetSkills(step);

    const CardInven& inventory = *CardInven::Instance;
    const std::span<const int16_t> deck = inventory.SelectedDeck();
    for (size_t i = 0; i < deck.size(); ++i) {
        // at() throws if the deck has more positions than there are slots.
        AutoSetupSkillSlot& slot = *_autoSetupSkillSlots.at(i);
        if (deck[i] == CardInven::kEmptyPosition) {
            slot.Clear();
        } else {
            slot.SetSlot(Table<Hero>::GetProperty(inventory.GetCardBaseUID(deck[i])).get());
        }
    }
    ShowReservations();
}

void BattleReadyUI::OnAutoSetupSkillSlotClick(Object& pressed) {
    const std::optional<int> slotIndex = SlotIndexIn(pressed.Name());
    // The number comes from an object's name, so its range is checked here; an index outside it
    // would make at() throw in ShowReservations.
    if (slotIndex && *slotIndex >= 0 && *slotIndex < kSkillSlotCount) {
        ToggleReservation(*slotIndex);
        ShowReservations();
    }
    SetPresetSkills(_autoSetupStep, _autoSetupSkillList);
}

// Pressing a reserved slot takes it out. A new one goes to the end, and when the list is full the
// oldest makes room: with a limit of three, 0, 1, 2 followed by 4 becomes 1, 2, 4.
void BattleReadyUI::ToggleReservation(int slotIndex) {
    if (std::erase(_autoSetupSkillList, slotIndex) > 0) {
        return;
    }
    if (std::ssize(_autoSetupSkillList) >= kMaxReservedSkills) {
        _autoSetupSkillList.erase(_autoSetupSkillList.begin());
    }
    _autoSetupSkillList.push_back(slotIndex);
}

void BattleReadyUI::ShowReservations() {
    // All marks are cleared first, since the list names only the reserved slots. The number shown
    // is the place in the list, from 1: a list of 4, 0 marks slot 4 as first and slot 0 as second.
    for (size_t i = 0; i < Obj_ReservedMark.size(); ++i) {
        Obj_ReservedMark[i]->SetActive(false);
        Label_AutoSetupSkillReservation.at(i)->SetText("");
    }
    int order = 0;
    for (const int slotIndex : _autoSetupSkillList) {
        Obj_ReservedMark.at(slotIndex)->SetActive(true);
        Label_AutoSetupSkillReservation.at(slotIndex)->SetText(GameText("ReservationSkill", ++order));
    }
}

void BattleReadyUI::OnChangeMaxLevelStop() {
    Service<Settings>().SaveInt(kStopAtOnceMaxLevelSetting, Toggle_MaxLevelStop->Value() ? 1 : 0);
}

void BattleReadyUI::OnChangeAllMaxLevelStop() {
    Service<Settings>().SaveInt(kStopAtAllMaxLevelSetting, Toggle_AllMaxLevelStop->Value() ? 1 : 0);
}

}  // namespace ff
