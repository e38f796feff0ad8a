// Shows an item before and after its magic or its craft, side by side with the values each row allows.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "screens/cells/GradeStars.h"

namespace ff {

// One side of the pop-up (layout ItemBeforeAfterSide).
class ItemBeforeAfterSide : public Component {
public:
    // Without a row for the item the side is left empty.
    void Show(int tableID, int mainOption, int subOption);

private:
    FIELD(Label, Label_Name);
    FIELD(GradeStars, Table_Grade);
    FIELD(Sprite, Sprite_GradeBG);
    FIELD(Sprite, Sprite_Icon);
    FIELD(Object, Obj_MainOption);
    FIELD(Label, Label_MainOptionText);
    FIELD(Label, Label_MainOption);
    FIELD(Object, Obj_SubOption);
    FIELD(Label, Label_SubOptionText);
    FIELD(Label, Label_SubOption);
    FIELD(LayoutTable, Table_OptionLabel);
    FIELD(Label, Label_MainOptionRange);
    FIELD(Label, Label_SubOptionRange);
};

class ItemBeforeAfterUI : public Screen<ItemBeforeAfterUI> {
public:
    enum ItemBeforeAfterType { kMagic, kCraft };

    void Show(ItemBeforeAfterType uiType, int newItemTableID, int newItemMainOption, int newItemSubOption,
              int oldItemTableID, int oldItemMainOption, int oldItemSubOption);
    CALLBACK(Hide);

private:
    void OnCreated() override;

    FIELD(Label, Label_Title);
    FIELD(ItemBeforeAfterSide, _newItem);
    FIELD(ItemBeforeAfterSide, _oldItem);
};

}  // namespace ff
