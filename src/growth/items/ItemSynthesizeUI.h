// The item synthesis pop-up: a +5 item chosen on the equipment page, and one other free +5 item of its grade to go
// with it. The server's answers land on the equipment page.
#pragma once

#include "engine/scene/Screen.h"
#include "screens/items/ItemListSelectSlot.h"

namespace ff {

class ItemSynthesizeUI : public Screen<ItemSynthesizeUI> {
public:
    void SetInfo(ItemInfoPtr info) { _info = std::move(info); }
    void Show();
    void Hide() { Screen::Hide(); }

    void OnToggleItemListSlot(ItemListSelectSlot& row);
    CALLBACK(OnSynthesizeButtonClick);
    static int GetSynthesizeGold(int grade);

    const std::vector<ItemInfoPtr>& Candidates() const { return _infoList; }

private:
    void OnCreated() override;
    int ChosenGrade() const;

    FIELD(ItemIconUI, _destItemSlot);
    FIELD(ItemIconUI, _srcItemSlot);
    FIELD(RecycledHeroList, _list);
    FIELD(Label, Label_ItemSynthesizeGold);
    FIELD(Object, Label_NoMaterial);

    ItemInfoPtr _info;
    std::vector<ItemInfoPtr> _infoList;
};

}  // namespace ff
