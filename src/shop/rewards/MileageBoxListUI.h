// Lists what the shop's mileage box or the lobby's event box may hold.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"

namespace ff {

class MileageBoxListUI : public Screen<MileageBoxListUI> {
public:
    enum class ShowType { kMileageBox, kHalloweenBox };

    void Show(ShowType showType);
    void Hide();
    CALLBACK(OnCloseButtonClick);

private:
    void OnCreated() override;
    template <class Row>
    void List(std::string_view titleKey, std::string_view tipKey);

    FIELD(Label, Label_Title);
    FIELD(Label, Label_Tip);
    FIELD(LayoutTable, Table_ListSlots);
    FIELD(DragCamera, Obj_Camera);
    PROPERTY(std::string, Res_MileageBoxItemSlot, "MileageBoxItemSlot");
};

}  // namespace ff
