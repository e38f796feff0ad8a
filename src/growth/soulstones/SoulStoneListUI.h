// The hero page's soul stone tab: one card for each hero that can be summoned.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/LayoutTable.h"

namespace ff {

class HeroSoulStoneSlot;

// The cards themselves (layout SoulStoneCards), in the table's order, whatever the player can afford.
class SoulStoneCards : public Component {
public:
    void Fill();
    void HideCards() { _listTable->Owner().SetActive(false); }

    FIELD(DragCamera, _draggableCamera);

private:
    FIELD(LayoutTable, _listTable);
    PROPERTY(std::string, Res_HeroListSlot, "HeroSoulStoneSlot");
    std::vector<Handle<HeroSoulStoneSlot>> _slotList;
};

class SoulStoneListUI : public Screen<SoulStoneListUI> {
public:
    void Show();
    void UpdateListSlot() { _cards->Fill(); }
    DragCamera* GetCamera() const { return _cards->_draggableCamera; }

private:
    void OnCreated() override;

    FIELD(SoulStoneCards, _cards);
};

}  // namespace ff
