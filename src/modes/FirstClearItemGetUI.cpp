/*
 * Answers the first-clear signal by filling the pop-up with the stage's presents and playing the
 * reward sound.
 */
#include "modes/FirstClearItemGetUI.h"

#include "core/data/Table.h"
#include "core/sound/SoundManager.h"
#include "lobby/LobbyUI.h"
#include "screens/battle/BattleSignals.h"

namespace ff {

REGISTER_COMPONENT(FirstClearItemGetUI);

void FirstClearItemGetUI::OnCreated() {
    Service<BattleSignals>().showFirstClearItems.Connect(*this, &FirstClearItemGetUI::Show);
}

void FirstClearItemGetUI::Show(int adventureID) {
    // The map then opens on the chapter that holds the next stage.
    LobbyUI::Instance->_missionPage = -1;
    // Hidden before the lookup, so a stage without a row shows nothing, even if the pop-up was
    // still open from an earlier clear.
    Hide();
    if (const auto stage = Table<AdventureData>::GetProperty(adventureID)) {
        Owner().SetActive(true);
        ShowFirstClearPresents(itemSlots, *stage);
        SoundManager::Instance->PlaySound("Reward");
    }
}

void FirstClearItemGetUI::Hide() {
    Owner().SetActive(false);
}

}  // namespace ff
