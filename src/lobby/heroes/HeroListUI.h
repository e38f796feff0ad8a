// The hero box's first tab: every owned hero in the inventory's order, and the two toggles that change the order.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Toggle.h"
#include "screens/lists/RecycledHeroList.h"

namespace ff {

class HeroListUI : public Screen<HeroListUI> {
public:
    // Rebuilds the list, at about the place where a hero was last opened.
    void Show();
    // Also forgets that place.
    void Hide();
    // After a change of the decks: sorts the heroes anew and, unless the list is out of sight, shows them.
    static void Refresh();

    void SetSaveStartSlotIndex() { _saveStartSlot = _list->StartSlot(); }
    void ResetSaveStartSlotIndex() { _saveStartSlot = 0; }
    DragCamera* GetCamera() const { return _list->GetCamera(); }

    CALLBACK(OnToggleChange_Level);
    CALLBACK(OnToggleChange_Grade);

private:
    void OnCreated() override;

    FIELD(RecycledHeroList, _list);
    FIELD(Toggle, Toggle_Level);
    FIELD(Toggle, Toggle_Grade);
    // The highlight of the key that is in force. A toggle only tells its direction.
    FIELD(Object, Obj_LevelOrder);
    FIELD(Object, Obj_GradeOrder);
    int _saveStartSlot = 0;
};

}  // namespace ff
