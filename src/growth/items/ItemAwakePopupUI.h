// The item awakening pop-up: a top-grade weapon or armour at +5 and its four awakenings, one for each kind of battle,
// each with the bonus it gives there and a button that raises it for awakening stones.
#pragma once

#include "engine/scene/Screen.h"
#include "screens/items/ItemIconUI.h"
#include "screens/items/ItemOptionInfo.h"

namespace ff {

struct S2C_ItemAwake;

// One kind of battle (layout ItemAwakeSlot).
class ItemAwakeSlot : public Component {
public:
    void SetInfo(ItemInfoPtr info, int awakeType);
    CALLBACK(OnItemAwakeButtonClick);
    CALLBACK(Send_ItemAwake);

    int AwakePoint() const { return _awakePoint; }

private:
    FIELD(Label, Label_ItemAwakeType);
    FIELD(Label, Label_ItemAwakePoint);
    FIELD(Label, Label_ItemAwakeEffect);
    int _itemAwakeType = 0;
    ItemInfoPtr _info;
    RowPtr<ItemData> _itemData;
    int _awakePoint = 0;
};

class ItemAwakePopupUI : public Screen<ItemAwakePopupUI> {
public:
    void SetInfo(ItemInfoPtr info);
    void Show() { Screen::Show(); }
    void Hide() { Screen::Hide(); }
    CALLBACK(OnCloseButtonClick);
    static std::string GetAwakeText(int awakeType);

private:
    void OnCreated() override;
    void Recv_S2C_ItemAwake(const S2C_ItemAwake& reply);

    FIELD(ItemIconUI, _itemIconUI);
    FIELD(Label, Label_ItemName);
    FIELD(ItemOptionInfo, _options);
    FIELDS(ItemAwakeSlot, _awakeSlots);
    ItemInfoPtr _info;
    RowPtr<ItemData> _itemData;
};

}  // namespace ff
