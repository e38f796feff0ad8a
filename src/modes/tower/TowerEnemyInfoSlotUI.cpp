/*
 * Fills one row of the floor list from its table row and reports a choice back to TowerUI. SetInfo
 * keeps the row in _info, whose ID the tap handler later passes on.
 */
#include "modes/tower/TowerEnemyInfoSlotUI.h"

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/text/Texts.h"
#include "modes/ready/WaveSlots.h"
#include "modes/tower/TowerUI.h"

namespace ff {

REGISTER_COMPONENT(TowerEnemyInfoSlotUI);

void TowerEnemyInfoSlotUI::OnCreated() {
    _toggle = Owner().Get<Toggle>();
}

void TowerEnemyInfoSlotUI::SetInfo(int towerTableID, DragCamera* camera) {
    _info = Table<TowerData>::GetProperty(towerTableID);
    _dragCamera->SetCamera(camera);
    if (_toggle) {
        _toggle->SetEnabled(_info != nullptr);
    }
    if (_info) {
        _label_Title->SetText(GameText("TowerFloor", _info->ID));
        ShowWave(_monsterSlot, *_info);
        // Marks the floor that TowerUI already has selected; this never switches a toggle off.
        if (_toggle && _info->ID == TowerUI::Instance->SelectedTableID()) {
            _toggle->SetValue(true);
        }
        // With a clear index of 12, floors up to 12 carry the mark and 13 does not.
        _sprite_Clear->Owner().SetActive(_info->ID <= UserInfo::Instance->_towerClearIndex);
    }
    // Comes last because ShowWave may have hidden or shown cells that the layout has to arrange.
    Table_Slots->Reposition();
}

void TowerEnemyInfoSlotUI::OnToggleButtonClick() {
    // A tap that leaves the toggle off chooses nothing.
    if (_info && IsOn()) {
        TowerUI::Instance->OnSlected(_info->ID);
    }
}

}  // namespace ff
