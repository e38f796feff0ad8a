// The player's own stages, a row each with the gold it has stored, and the buttons to collect it or to give the stage
// up. It opens only when the list that it shows arrives.
#pragma once

#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "modes/owned/MyDMSlotUI.h"

namespace ff {

class MyDMPanel final : public Single<MyDMPanel> {
public:
    static constexpr int kMaxDMSlot = 20;
    static constexpr float kFirstRowY = 110.0f;
    static constexpr float kRowStep = 103.0f;

    void Show();
    CALLBACK(Hide);
    CALLBACK(OnCloseButtonClick);
    bool IsShown() const { return Owner().IsActiveInHierarchy(); }
    void UpdateMyDmList();

    DragCamera* Camera() const { return _draggableCamera.Get(); }
    const std::vector<Handle<MyDMSlotUI>>& Slots() const { return _slots; }

private:
    void OnCreated() override;
    void MakeSlots();

    FIELD(Label, _dmEmptyLabel);
    FIELD(Object, _myDMListPanel);
    FIELD(DragCamera, _draggableCamera);
    PROPERTY(std::string, Res_MyDMSlot, "MyDMSlot");

    std::vector<Handle<MyDMSlotUI>> _slots;
    bool _bMakeSlot = false;
};

}  // namespace ff
