/*
 * Takes the page from the lobby's show call to the start request. Showing it asks for the key
 * state, and only the reply reveals the content, sets the toggle and fills the labels. Choosing a
 * difficulty looks up its table row, which is kept here and also put into StageSelection.
 * Send_Play sends that row's ID, either when the startMiningDungeon signal fires or straight from
 * Show while the automatic repeat is on.
 */
#include "modes/mining/MiningDungeonUI.h"

#include "core/account/AccountEvents.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/text/Texts.h"
#include "lobby/LobbyUI.h"
#include "modes/BattleReadyUI.h"
#include "modes/ModeSignals.h"
#include "modes/Toggles.h"
#include "modes/keys/KeyDisplay.h"
#include "modes/ready/WaveSlots.h"
#include "net/Requests.h"
#include "net/protocol/messages/Battle.h"
#include "screens/battle/BattleChoices.h"
#include "screens/battle/BattleKinds.h"
#include "screens/battle/BattleSignals.h"
#include "screens/navigation/Navigation.h"

namespace ff {

REGISTER_COMPONENT(MiningDungeonUI);

// The level is also the index of the difficulty's toggle and tip label, so rows are matched from 0
// up to kDifficulties - 1.
RowPtr<MiningDungeonData> MiningDungeonUI::GetData(int level) {
    for (const RowPtr<MiningDungeonData>& row : Table<MiningDungeonData>::TableList()) {
        if (static_cast<int>(row->Level) == level) {
            return row;
        }
    }
    return nullptr;
}

void MiningDungeonUI::OnCreated() {
    Hide();
    JoinPage(LobbyPage::kMiningDungeonUI, *this, {.show = [this] { Show(); }, .hide = [this] { Hide(); }});
    Service<ModeSignals>().startMiningDungeon.Connect(*this, &MiningDungeonUI::Send_Play);
    Service<AccountEvents>().miningKeyChanged.Connect(*this, [this] {
        // A change that comes while the page is hidden can be ignored, because the next Show asks
        // for the keys again and redraws them on the reply.
        if (IsShown()) {
            UpdateCargeLabel();
        }
    });
    Service<BattleSignals>().leavingLobby.Connect(*this, [this](BattleType battleType) {
        // Only a battle whose kind names this page hides it; a start of another kind leaves it as
        // it is.
        if (KindOf(battleType).modePage == LobbyPage::kMiningDungeonUI) {
            Hide();
        }
    });
}

void MiningDungeonUI::Show() {
    Screen::Show();
    // The reply may come after the screen is gone, so the callback holds a handle and tests it
    // rather than using this directly.
    UserInfo::Instance->Send_C2S_MiningKeyInfo([screen = Handle<MiningDungeonUI>(this)](const S2C_MiningKeyInfo&) {
        if (screen) {
            screen->Recv_MiningKeyInfo();
        }
    });
    // Without a lobby the ratio falls back to 1, which hides the badge; a ratio of 2 shows "x2".
    const uint8_t ratio = LobbyUI::Instance ? LobbyUI::Instance->_miningDungeonRatio : 1;
    Obj_Event->SetActive(ratio > 1);
    Label_Event->SetText(Format("x{0}", ratio));
    // The repeat plays the row of the last start again; its request waits behind the keys'.
    if (Service<AutoRepeat>().IsMiningDungeonAutoRestart) {
        Send_Play();
    }
}

void MiningDungeonUI::Hide() {
    Screen::Hide();
    // The content is switched off here and on again by the key reply, so the next opening does not
    // show old key counts while it waits.
    _uiObj->SetActive(false);
}

void MiningDungeonUI::Recv_MiningKeyInfo() {
    _uiObj->SetActive(true);
    _levelofDifficultyToggle[_currentSelectLevel]->SetValue(true);
    UpdateInfo();
    UpdateCargeLabel();
}

void MiningDungeonUI::UpdateInfo() {
    // Stops at the shorter of the difficulties and the labels. A difficulty without a row keeps
    // the text its label had.
    for (int level = 0; level < kDifficulties && level < std::ssize(_label_LevelOfdiffultyTip); ++level) {
        if (const RowPtr<MiningDungeonData> row = GetData(level)) {
            _label_LevelOfdiffultyTip[level]->SetText(row->Tip);
        }
    }
    _selectDungeonData = GetData(_currentSelectLevel);
    // Written even when the row is null, so that a difficulty without a row does not leave the
    // previous choice in the shared selection.
    Service<StageSelection>().SelectMiningDungeonData = _selectDungeonData;
    Label_DungeonName->SetText(_selectDungeonData ? _selectDungeonData->Name : "");
    if (!_selectDungeonData) {
        return;
    }
    const MiningDungeonData& row = *_selectDungeonData;
    _label_RewardItemName->SetText(GameText("MiningDungeonUI_EquipmentStoneCount", Thousands(row.ItemAwakeStoneCount)));
    ShowWave(_monsterSlot, row);
}

void MiningDungeonUI::UpdateCargeLabel() {
    const UserInfo& account = *UserInfo::Instance;
    ShowKeys(_sprite_Keys, *_label_ChargeTime, account._miningDungonkey, account._miningDungeonKeyNextChargeTime);
}

void MiningDungeonUI::OnLevelofDifficultyClick() {
    _currentSelectLevel = FirstOn(_levelofDifficultyToggle);
    UpdateInfo();
}

void MiningDungeonUI::OnStartButtonClick() {
    // Without a row there is nothing to play. The server alone counts the keys.
    if (_selectDungeonData) {
        BattleReadyUI::Instance->Show(eBattle_MiningDungeon, GameText("MiningDungeonUI_WantPlay_Message"));
    }
}

void MiningDungeonUI::Send_Play() {
    if (_selectDungeonData) {
        // Stored again just before sending, so that the shared row and the ID in the request
        // belong to the same stage.
        Service<StageSelection>().SelectMiningDungeonData = _selectDungeonData;
        SendQueued<C2S_MiningDungeonStart>(_selectDungeonData->ID);
    }
}

// The page has no other way out than the top bar's, which also takes the bar back to the battle lobby.
void MiningDungeonUI::OnCloseButtonClick() {
    GoBack();
}

}  // namespace ff
