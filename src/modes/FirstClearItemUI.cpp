/*
 * Fills two windows from a stage's row: a preview opened by a direct call, with the stage's place
 * in its title, and a pop-up opened by a battle signal, with a sound.
 */
#include "modes/FirstClearItemUI.h"

#include "battle/BattleSignals.h"
#include "core/data/Table.h"
#include "core/sound/SoundManager.h"
#include "core/tables/StageRows.h"
#include "core/text/Texts.h"
#include "lobby/LobbyUI.h"

namespace ff {
namespace {

void ShowPresents(const std::vector<Handle<PresentItemSlotUI>>& slots, const AdventureData& stage) {
    // The row has exactly two presents, and at() throws if the window has fewer than two slots.
    slots.at(0)->SetInfo(stage.FirstClearPresentItemID_0, stage.FirstClearPresentItemCount_0);
    slots.at(1)->SetInfo(stage.FirstClearPresentItemID_1, stage.FirstClearPresentItemCount_1);
}

}  // namespace

REGISTER_COMPONENT(FirstClearItemUI);
REGISTER_COMPONENT(FirstClearItemGetUI);

void FirstClearItemUI::Show(int adventureID) {
    Owner().SetActive(true);
    if (const auto stage = Table<AdventureData>::GetProperty(adventureID)) {
        ShowPresents(itemSlots, *stage);
    }
    // Stage numbers start at 1, so one is taken off before dividing. With 10 stages to a page,
    // stage 25 gives index 24 and the title numbers 3 and 5.
    const int index = adventureID - 1;
    _label_Title->SetText(
        GameText("AdventureStageClearItemTitle", index / kStagesPerPage + 1, index % kStagesPerPage + 1));
}

void FirstClearItemUI::Hide() {
    Owner().SetActive(false);
}

void FirstClearItemGetUI::OnCreated() {
    Service<BattleSignals>().showFirstClearItems.Connect(*this, &FirstClearItemGetUI::Show);
}

void FirstClearItemGetUI::Show(int adventureID) {
    // The map then opens on the chapter that holds the next stage.
    LobbyUI::Instance->_missionPage = -1;
    // Closed first, so an unknown stage leaves no older pop-up open.
    Hide();
    if (const auto stage = Table<AdventureData>::GetProperty(adventureID)) {
        Owner().SetActive(true);
        ShowPresents(itemSlots, *stage);
        SoundManager::Instance->PlaySound("Reward");
    }
}

void FirstClearItemGetUI::Hide() {
    Owner().SetActive(false);
}

}  // namespace ff
