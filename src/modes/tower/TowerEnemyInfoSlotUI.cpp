#include "modes/tower/TowerEnemyInfoSlotUI.h"

#include "core/account/UserInfo.h"
#include "core/data/Table.h"
#include "core/text/Texts.h"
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
        for (size_t i = 0; i < _monsterSlot.size() && i < _info->MonsterID.size(); ++i) {
            HeroTeamSlotUI& slot = *_monsterSlot[i];
            const int32_t enemy = _info->MonsterID[i];
            slot.Owner().SetActive(enemy != -1);
            if (enemy != -1) {
                const auto level = static_cast<uint8_t>(_info->MonsterLevel[i]);
                slot.SetHeroInfo(std::make_shared<CardInfo>(CardInfo{._baseUID = enemy, ._level = level}));
            }
        }
        if (_toggle && _info->ID == TowerUI::Instance->SelectedTableID()) {
            _toggle->SetValue(true);
        }
        _sprite_Clear->Owner().SetActive(_info->ID <= UserInfo::Instance->_towerClearIndex);
    }
    Table_Slots->Reposition();
}

void TowerEnemyInfoSlotUI::OnToggleButtonClick() {
    if (_info && IsOn()) {
        TowerUI::Instance->OnSlected(_info->ID);
    }
}

}  // namespace ff
