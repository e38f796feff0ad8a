// What the stages of a chapter can drop: a pop-up page with a tab for heroes and one for items.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Toggle.h"
#include "lobby/adventure/AdvDropInfoSlot.h"

namespace ff {

class AdvDropInfoUI final : public Screen<AdvDropInfoUI> {
public:
    // The chapter, from 1.
    void Show(int groupID);

    // Negative puts `src` first: the higher grade and, among items of one grade, the accessory.
    static int HeroSort(const Hero& src, const Hero& dest);
    static int ItemSort(const ItemData& src, const ItemData& dest);

private:
    void OnCreated() override;
    CALLBACK(OnChangeTab);
    CALLBACK(OnCloseButtonClick);
    void SelectHeroTab();
    void SelectItemTab();
    // Shows that many entries, from the top, and gives how many it could make.
    size_t ShowSlots(size_t count);

    FIELD(Label, Label_AdvTitle);
    FIELD(LayoutTable, Table_Slots);
    FIELDS(Toggle, _tabs);
    FIELD(DragCamera, _draggableCamera);
    PROPERTY(std::string, Res_AdvDropInfoSlot, "AdvDropInfoSlot");

    std::vector<RowPtr<Hero>> _heroList;
    std::vector<RowPtr<ItemData>> _itemList;
    std::vector<Handle<AdvDropInfoSlot>> _slots;
};

}  // namespace ff
