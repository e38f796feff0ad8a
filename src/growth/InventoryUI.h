// The hero box: tabs for the hero list and the soul stones, the count of heroes, and the sale of one more place.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace ff {

class InventoryUI : public Screen<InventoryUI> {
public:
    // The two item tabs have no content, and the layout leaves them out.
    enum InventoryTab { kHeroList, kHeroPiece, kItemList, kItemPiece };

    void SetSelectTab(int tab);
    void UpdateInventoryCount();

    CALLBACK(OnChangeTab);
    CALLBACK(OnInventoryExtendButtonClick);
    CALLBACK(Send_C2S_CardInvenExtend);

private:
    void OnCreated() override;
    void ShowTab(int tab);
    void ShowHeroListUI();
    void ShowHeroPieceListUI();

    FIELDS(Toggle, _tabButton);
    FIELD(Label, _label_Count);
    FIELD(DragForwarder, _dragCamera);
};

}  // namespace ff
