/*
 * Lets the player pick a tower floor, start its battle and reset the climb, while at most six rows
 * of the floor list exist at a time. Opening the page asks the server for the key state, and the
 * reply either repeats the last start or builds the list around the next floor. From then on
 * LateUpdate slides the rows, adding one at one end and destroying one at the other. The start
 * slot counts the floors above the first row and the last slot is the number of the last floor
 * shown, so both must change together with the deque.
 */
#include "modes/tower/TowerUI.h"

#include "battle/manager/BattleManager.h"
#include "core/account/AccountEvents.h"
#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/dialogs/MessageBoxUI.h"
#include "core/dialogs/ResultText.h"
#include "engine/scene/Templates.h"
#include "modes/BattleReadyUI.h"
#include "modes/ModeSignals.h"
#include "modes/keys/KeyDisplay.h"
#include "modes/tower/TowerWindow.h"
#include "net/Requests.h"
#include "net/protocol/messages/Battle.h"
#include "screens/battle/BattleChoices.h"
#include "screens/navigation/Navigation.h"

namespace ff {
namespace {

constexpr float kRowHeight = TowerWindow::kRowHeight;
constexpr int kGoldPresent = 3005;

constexpr ResultText kStartRefusals[] = {
    {kTower_BattleStartResult_NotEnoughKey, "TowerUI_NotEnoughKey_Message"},
    {kTower_BattleStartResult_Full_HeroInven, "TowerUI_FullOfHeroBox_Message"},
    {kTower_BattleStartResult_Full_ItemInven, "TowerUI_FullOfItemBox_Message"},
};

// Success is listed too, because Recv_S2C_TowerReset goes on only when ShowResultText returns
// true.
constexpr ResultText kResetReplies[] = {
    {kTowerResetResult_Success, "kTowerResetResult_Success"},
    {kTowerResetResult_AlredyReset, "kTowerResetResult_AlredyReset"},
};

}  // namespace

REGISTER_COMPONENT(TowerUI);

void TowerUI::OnCreated() {
    Hide();
    // Stays inactive until the first key reply arrives, which also keeps LateUpdate idle until
    // then.
    _UIObject->SetActive(false);
    JoinPage(LobbyPage::kTowerLobby, *this, {.show = [this] { Show(); }, .hide = [this] { Hide(); }});
    AddHandler(this, &TowerUI::Recv_S2C_Tower_BattleStart);
    AddHandler(this, &TowerUI::Recv_S2C_TowerReset);
    Service<ModeSignals>().startTower.Connect(*this, &TowerUI::Send_BattleStart);
    Service<AccountEvents>().towerKeyChanged.Connect(*this, [this] {
        // A hidden page skips this, since the key reply that follows the next Show refreshes the
        // label anyway.
        if (IsShown()) {
            UpdateCargeLabel();
        }
    });
}

void TowerUI::Show() {
    Screen::Show();
    // The reply can arrive after the page is gone, so the lambda tests a handle instead of relying
    // on this.
    UserInfo::Instance->Send_C2S_TowerKeyInfo([screen = Handle<TowerUI>(this)](const S2C_TowerKeyInfo&) {
        if (screen) {
            screen->Recv_TowerKeyInfo();
        }
    });
}

void TowerUI::Recv_TowerKeyInfo() {
    _UIObject->SetActive(true);
    UpdateCargeLabel();
    // A repeat climbs the floor of the last start again, with the list as it was.
    if (Service<AutoRepeat>().IsTowerDungeonAutoRestart) {
        Send_BattleStart();
        return;
    }
    SlotDataReset();
}

void TowerUI::UpdateCargeLabel() {
    const UserInfo& account = *UserInfo::Instance;
    // LateUpdate compares this copy with the account's count; without it the label would be
    // redrawn every frame after a change.
    _shownKeyCount = account._towerKeyCount;
    ShowKeys(_sprite_Keys, *_label_ChargeTime, account._towerKeyCount, account._towerKeyNextChargeTime);
}

// Opens the list on the next floor to climb. With 50 floors and 10 cleared, floor 11 is chosen,
// the start slot is 10, and floors 11 to 16 are made, which leaves the last slot at 16. With 48
// cleared, floor 49 is chosen but the start slot stops at 44, so the camera opens at -464 - 5 *
// 100.5 = -966.5.
void TowerUI::SlotDataReset() {
    ClearSlots();
    _listSize = static_cast<int>(Table<TowerData>::TableList().size());
    const TowerWindow window = OpenTowerWindow(UserInfo::Instance->_towerClearIndex, _listSize, _cameraStartPos);
    _selectedTableID = window.selection;
    _curStartSlot = window.startSlot;
    _curLastSlot = _curStartSlot;
    for (int k = 0; k < std::min(_listSize, TowerWindow::kRows); ++k) {
        if (_curStartSlot + k < _listSize) {
            _slotList.push_back(MakeSlot(_curStartSlot + k + 1));
            ++_curLastSlot;
        }
    }
    LayOutSlots();
    _draggableCamera->Stop();
    MoveCamera(window.cameraY);
}

void TowerUI::ClearSlots() {
    for (const Handle<TowerEnemyInfoSlotUI>& slot : _slotList) {
        if (slot) {
            slot->Owner().Destroy();
        }
    }
    _slotList.clear();
}

Handle<TowerEnemyInfoSlotUI> TowerUI::MakeSlot(int floor) {
    TowerEnemyInfoSlotUI* slot = InstantiateAs<TowerEnemyInfoSlotUI>(Res_TowerEnemySlotUI, _listObj.Get());
    if (slot) {
        slot->SetInfo(floor, _draggableCamera.Get());
    }
    // If no slot could be made, the empty handle still takes its place in the deque, so that row k
    // goes on standing for the same floor.
    return slot;
}

// A row's place depends on its index alone: row 5 lies at -1005 whatever floor it shows. A change
// at the front shifts every index, so both moves in LateUpdate end here.
void TowerUI::LayOutSlots() {
    for (size_t k = 0; k < _slotList.size(); ++k) {
        if (_slotList[k]) {
            _slotList[k]->Owner().SetLocalPosition(Vec3(0.0f, -kRowHeight * static_cast<float>(k), 0.0f));
        }
    }
}

void TowerUI::MoveCamera(float y) {
    _draggableCamera->SetLocalPosition(Vec3(kCameraX, y, 0.0f));
}

// The window moves by at most one row each way a frame, and the camera with it, so the view stands still.
void TowerUI::LateUpdate() {
    if (!_UIObject->IsActiveInHierarchy()) {
        return;
    }
    // The countdown's own request brings the last key without a word to the page.
    if (_shownKeyCount != UserInfo::Instance->_towerKeyCount) {
        UpdateCargeLabel();
    }
    // Below -464 - 603 = -1067 the first row gives way to a new last one, so floors 1 to 6 become
    // 2 to 7. The camera rises by one row because LayOutSlots lifts the remaining rows by as much.
    // It ends below -866, so the opposite test cannot undo the move in the same frame.
    if (_curLastSlot < _listSize && _draggableCamera->LocalPosition().y < _cameraStartPos - 3.0f * kRowHeight) {
        MoveCamera(_draggableCamera->LocalPosition().y + kRowHeight);
        if (!_slotList.empty()) {
            if (_slotList.front()) {
                _slotList.front()->Owner().Destroy();
            }
            _slotList.pop_front();
            ++_curStartSlot;
        }
        _slotList.push_back(MakeSlot(_curLastSlot + 1));
        ++_curLastSlot;
        LayOutSlots();
    }
    // Above -464 - 402 = -866 the last row gives way to the floor before the first. A list opened
    // at start slot 10 with the camera at -464 moves twice in its first two frames if nobody drags
    // it, to slot 8 and -866.
    if (_curStartSlot > 0 && _draggableCamera->LocalPosition().y > _cameraStartPos - 2.0f * kRowHeight) {
        MoveCamera(_draggableCamera->LocalPosition().y - kRowHeight);
        if (!_slotList.empty()) {
            if (_slotList.back()) {
                _slotList.back()->Owner().Destroy();
            }
            _slotList.pop_back();
            --_curLastSlot;
        }
        // Lowered before the row is made: from 10 to 9, and the new first row is floor 10.
        --_curStartSlot;
        _slotList.push_front(MakeSlot(_curStartSlot + 1));
        // Children stay in the order of the floors, for whoever looks for a row by its place.
        if (_slotList.front()) {
            _slotList.front()->Owner().SetSiblingIndex(0);
        }
        LayOutSlots();
    }
}

void TowerUI::OnSlected(int tableID) {
    _selectedTableID = tableID;
    Service<StageSelection>().SelectedTableID = tableID;
    _currentSelectData = Table<TowerData>::GetProperty(tableID);
    // The choice is already stored by now; for an ID without a table row only the label and the
    // reward keep what they showed.
    if (!_currentSelectData) {
        return;
    }
    const TowerData& floor = *_currentSelectData;
    // With a clear index of 10, floor 11 still offers its present and floor 10 only gold.
    if (UserInfo::Instance->_towerClearIndex < floor.ID) {
        _label_FloorClearReward->SetText(GameText("_label_FloorFirstClearReward", floor.ID));
        _rewardSlot->SetInfo(floor.PresentItemID, floor.PresentItemCount);
    } else {
        _label_FloorClearReward->SetText(GameText("_label_FloorGoldClearReward", floor.ID));
        _rewardSlot->SetInfo(kGoldPresent, floor.Gold);
    }
}

void TowerUI::OnBattleStartButtonClick() {
    // With 10 floors cleared, floor 11 may be started again or for the first time, and floor 12 is
    // refused.
    if (UserInfo::Instance->_towerClearIndex + 1 < _selectedTableID) {
        ShowGameText("TowerUI_NotClearPreviousStage_Message");
        return;
    }
    // The server alone counts the keys.
    BattleReadyUI::Instance->Show(eBattle_Tower, GameText("TowerUI_AreYouStart_Message"));
}

void TowerUI::Send_BattleStart() {
    // Written here as well, because SlotDataReset chooses a floor without telling StageSelection.
    Service<StageSelection>().SelectedTableID = _selectedTableID;
    SendQueued<C2S_Tower_BattleStart>(_selectedTableID);
}

void TowerUI::Recv_S2C_Tower_BattleStart(const S2C_Tower_BattleStart& reply) {
    if (reply.result == kTower_BattleStartResult_Success) {
        BattleManager::Instance->TowerBattleStart();
        Hide();
        return;
    }
    ShowResultText(kStartRefusals, reply.result);
    // Left set, the flag would make the next key reply send the same start again instead of
    // building the list.
    Service<AutoRepeat>().IsTowerDungeonAutoRestart = false;
    BattleManager::Instance->SetBattleType(eBattle_None);
    // A repeat comes here without having built the list.
    SlotDataReset();
    if (CurrentPage() == LobbyPage::kTowerBattleReady) {
        GoBack();
    }
}

void TowerUI::OnResetButtonClick() {
    // The box calls back by name, so the string must match the CALLBACK declared in the header.
    MessageBoxUI::Instance->PushMessageBox(GameText("TowerResetQuestion"), &Owner(), "Send_C2S_TowerReset",
                                           GameText("str_OK"));
}

void TowerUI::Send_C2S_TowerReset() {
    SendQueued<C2S_TowerReset>();
}

void TowerUI::Recv_S2C_TowerReset(const S2C_TowerReset& reply) {
    if (!ShowResultText(kResetReplies, reply.result)) {
        return;
    }
    if (reply.result == kTowerResetResult_Success) {
        // Set before the rebuild, which reads it: index 0 opens the list at floor 1.
        UserInfo::Instance->_towerClearIndex = 0;
        SlotDataReset();
    }
}

// The page has no other way out than the top bar's, which also takes the bar back to the battle lobby.
void TowerUI::OnCloseButtonClick() {
    GoBack();
}

}  // namespace ff
