// From a stage button to the request that starts the battle, and from one battle straight into the next.
#include "battle/manager/BattleManager.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "core/inventory/CardInven.h"
#include "lobby/LobbyUI.h"
#include "modes/BattleReadyUI.h"
#include "modes/BattleResultPanel.h"
#include "screens/battle/AutoRepeat.h"
#include "screens/rewards/FirstClearItemUI.h"

namespace ff {

// Remembers the stage and opens the ready window. No request goes out here; SendMissionStart makes
// it later from _missionNumber and the page on the map.
void LobbyUI::MissionStart(int stage) {
    if (CheckMissionStart()) {
        _missionNumber = stage;
        BattleReadyUI::Instance->Show(eBattle_Mission, GameText("LobbyUI_UseOneKey_Message"));
    }
}

// Stops at the first condition that fails, so the player sees one message at a time. A box that is
// exactly full already blocks the start.
bool LobbyUI::CheckMissionStart() {
    const CardInven& inventory = *CardInven::Instance;
    if (std::ssize(inventory._list) >= inventory._invenSize) {
        // The message box gets the handler's name as text, so renaming OnHeroButtonClick means
        // changing it here too.
        MessageBoxUI::Instance->PushMessageBox(GameText("LobbyUI_FullOfHeroBox_Message"), &Owner(), "OnHeroButtonClick",
                                               GameText("LobbyUI_HeroManagement"));
    } else if (std::ssize(inventory._itemList) >= inventory._itemInvenSize) {
        ShowGameText("LobbyUI_FullOfItemBox_Message");
    } else if (UserInfo::Instance->_pp <= 0) {
        ShowGameText("LobbyUI_NotEnoughKey_Message");
    } else if (inventory.IsEmptySelectDeck()) {
        ShowGameText("LobbyUI_SetTeam_Message");
    } else {
        return true;
    }
    return false;
}

bool LobbyUI::SendMissionStart() {
    // Gives the stage's row ID, counted from 1 as in DrawMap: with nine stages a page, page 2 and
    // stage 4 give 22. It is kept for a replay or for the next stage.
    _lastPlayMissionIndex = static_cast<int16_t>(_missionPage * kStagesPerPage + _missionNumber);
    if (_lastPlayMissionIndex > GlobalValue("LastAdvIdx")) {
        ShowGameText("LastAdventureTheme");
        return false;
    }
    BattleManager::Instance->Send_C2S_BattleStart(eBattle_Mission, _lastPlayMissionIndex);
    return true;
}

void LobbyUI::ContinueAdventure() {
    BattleResultPanel* result = BattleResultPanel::Instance.Get();
    // Reading the flag through exchange also clears it, so one click starts one battle and not
    // another on each later return to the lobby. Next stage takes precedence over replay and
    // auto-repeat, which both send the same stage again.
    if (result && std::exchange(result->isNextAdvPlayClicked, false)) {
        ++_lastPlayMissionIndex;
        SendAutoMissionStart();
    } else if ((result && std::exchange(result->isRePlayClicked, false)) || Service<AutoRepeat>()._bAutoMission) {
        SendAutoMissionStart();
    }
}

void LobbyUI::SendAutoMissionStart() {
    // -1 means that there is no stage to repeat. The inventory, key and team checks run again
    // because the last battle may have changed them.
    if (CheckMissionStart() && _lastPlayMissionIndex != -1) {
        BattleManager::Instance->Send_C2S_BattleStart(eBattle_Mission, _lastPlayMissionIndex);
    } else {
        // Ends auto-repeat, which would otherwise try again on the next return to the lobby.
        Service<AutoRepeat>()._bAutoMission = false;
    }
}

void LobbyUI::ShowAdventureFirstClearItem(int stage) {
    // The same sum as in SendMissionStart, so the window gets a stage's row ID.
    _firstClearUI->Show(_missionPage * kStagesPerPage + stage);
}

}  // namespace ff
