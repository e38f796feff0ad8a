// One floor of the tower's list: its title, the enemies that hold it and a mark once it is cleared. The row is a
// toggle of the list's group; switching it on chooses the floor.
#pragma once

#include "core/tables/StageRows.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Toggle.h"
#include "screens/cells/HeroTeamSlotUI.h"

namespace ff {

class TowerEnemyInfoSlotUI : public Component {
public:
    // A floor without a row leaves the row empty, and it ignores taps.
    void SetInfo(int towerTableID, DragCamera* camera);
    const RowPtr<TowerData>& Info() const { return _info; }
    bool IsOn() const { return _toggle && _toggle->Value(); }

    CALLBACK(OnToggleButtonClick);

private:
    void OnCreated() override;

    FIELDS(HeroTeamSlotUI, _monsterSlot);
    FIELD(Label, _label_Title);
    FIELD(DragForwarder, _dragCamera);
    FIELD(Sprite, _sprite_Clear);
    FIELD(LayoutTable, Table_Slots);

    RowPtr<TowerData> _info;
    Handle<Toggle> _toggle;
};

}  // namespace ff
