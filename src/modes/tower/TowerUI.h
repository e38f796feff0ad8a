// The tower page: the keys and their recharge, a list of floors seen through a window of six rows that moves while the
// list is dragged, the chosen floor's reward, and the buttons to climb it or to start the climb again.
#pragma once

#include <deque>

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "modes/tower/TowerEnemyInfoSlotUI.h"
#include "screens/rewards/PresentItemSlotUI.h"

namespace ff {

struct S2C_TowerKeyInfo;
struct S2C_Tower_BattleStart;
struct S2C_TowerReset;

class TowerUI final : public Screen<TowerUI> {
public:
    static constexpr float kCameraX = 5000.0f;

    void Show();

    // The floor chosen, which the battle reads as its stage once the scene has changed.
    int SelectedTableID() const { return _selectedTableID; }
    const RowPtr<TowerData>& CurrentSelectData() const { return _currentSelectData; }

    void Send_BattleStart();
    void UpdateCargeLabel();
    void OnSlected(int tableID);
    CALLBACK(Send_C2S_TowerReset);

    CALLBACK(OnBattleStartButtonClick);
    CALLBACK(OnResetButtonClick);
    CALLBACK(OnCloseButtonClick);

    // In display order: row k shows floor CurStartSlot() + k + 1.
    const std::deque<Handle<TowerEnemyInfoSlotUI>>& Slots() const { return _slotList; }
    int CurStartSlot() const { return _curStartSlot; }

private:
    void OnCreated() override;
    void LateUpdate() override;

    void Recv_TowerKeyInfo();
    void Recv_S2C_Tower_BattleStart(const S2C_Tower_BattleStart& reply);
    void Recv_S2C_TowerReset(const S2C_TowerReset& reply);

    void SlotDataReset();
    void ClearSlots();
    Handle<TowerEnemyInfoSlotUI> MakeSlot(int floor);
    void LayOutSlots();
    void MoveCamera(float y);

    FIELD(Object, _UIObject);  // NOLINT(bugprone-reserved-identifier): the name its layout gives
    FIELD(Label, _label_FloorClearReward);
    FIELD(PresentItemSlotUI, _rewardSlot);
    FIELDS(Sprite, _sprite_Keys);
    FIELD(Label, _label_ChargeTime);
    FIELD(Object, _listObj);
    FIELD(DragCamera, _draggableCamera);
    PROPERTY(std::string, Res_TowerEnemySlotUI, "TowerEnemyInfoSlot");

    std::deque<Handle<TowerEnemyInfoSlotUI>> _slotList;
    RowPtr<TowerData> _currentSelectData;
    int _selectedTableID = -1;
    float _cameraStartPos = -464.0f;
    int _listSize = 0;
    int _curStartSlot = 0;
    int _curLastSlot = 0;
    int32_t _shownKeyCount = -1;
};

}  // namespace ff
