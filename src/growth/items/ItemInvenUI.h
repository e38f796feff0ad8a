// The equipment page of one hero: its six positions, the details of the chosen one, and the player's items of one
// kind in a list that keeps no more than six rows alive, made and destroyed as the list scrolls.
#pragma once

#include <optional>

#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/LayoutTable.h"
#include "engine/ui/Toggle.h"
#include "growth/items/ItemListSlot.h"
#include "screens/cells/HeroListSlotUI.h"

namespace ff {

struct S2C_EquipItem;
struct S2C_ItemSynthesize;
struct S2C_GetItemSynthesize;
struct S2C_ItemMagic;
struct S2C_ItemCraft;

class ItemInvenUI : public Screen<ItemInvenUI> {
public:
    static constexpr int MAXSLOT = 6;
    static constexpr int slotHeight = 132;

    void Show();
    void Hide() { Screen::Hide(); }

    void UpdateInventoryCount();
    void UpdateInfoList();
    void UpdateInfo();
    void UpdateSelectItemInfo();
    void UpdateHeroInfo();
    void Enchant();

    int SelectSlot() const { return _selectSlot; }
    bool IsEquipSelectSlot() const;
    bool IsLockSelectSlot() const;
    int GetSelectSlotType() const;
    std::string GetSelectSlotName() const;
    // What taking off an item of that table row costs; 0 for a row that is missing.
    static int GetItemReleaseGold(int16_t id);

    CALLBACK(OnToggleEquipSlot);
    CALLBACK(OnToggleListTab);
    CALLBACK(OnSellButtonClick);
    CALLBACK(OnEquipReleaseButtonClick);
    CALLBACK(OnEnchantButtonClick);
    CALLBACK(OnItemAwakeButtonClick);
    CALLBACK(ItemInvenExtendButtonClick);
    CALLBACK(Send_C2S_ItemEquipRelease);
    CALLBACK(Send_C2S_ItemInvenExtend);

    // The page takes the answers to the magic and craft of its rows: a row may be gone by the time one comes.
    void SendItemMagic(ItemListSlot& row);
    void SendItemCraft(ItemListSlot& row);

    // The item that the enchant page works on. It outlives the page's openings.
    ItemInfoPtr _enchantDestItemInfo;

    // For tests: the rows alive, top first, and the window over the sorted items.
    const std::vector<Handle<ItemListSlot>>& Rows() const { return _list; }
    const std::vector<ItemInfoPtr>& Items() const { return _infoList; }
    int FirstShown() const { return _curStartSlot; }

private:
    void OnCreated() override;
    void Update() override;

    void RefreshAfterEquipmentChange();
    void Recv_S2C_EquipItem(const S2C_EquipItem& reply);
    void Recv_S2C_ItemSynthesize(const S2C_ItemSynthesize& reply);
    void Recv_S2C_GetItemSynthesize(const S2C_GetItemSynthesize& reply);
    void Recv_S2C_ItemMagic(const S2C_ItemMagic& reply);
    void Recv_S2C_ItemCraft(const S2C_ItemCraft& reply);
    // Shows the change and refills the row that asked, if it is still there.
    void ShowRerolled(int uiType, const ItemInfo& after);

    ItemListSlot* MakeRow(const ItemInfoPtr& info, int index);
    void PlaceRows();
    void RefillList();
    void ScrollWindow();
    void ShowDetails(bool shown);
    const ItemIconUI& SelectedIcon() const;

    FIELD(DragCamera, _draggableCamera);
    FIELD(Object, _listObj);
    // Says where gear comes from while the chosen tab has none.
    FIELD(Object, Obj_EmptyList);
    PROPERTY(std::string, _itemListSlotRes, "ItemListSlot");
    PROPERTY(float, _cameraStartPos, -183.0f);

    FIELD(HeroListSlotUI, _heroSlot);
    FIELDS(Toggle, _equipSlotToggles);
    FIELDS(ItemIconUI, _equipItemSlots);
    FIELD(Object, _selectItemInfoObj);
    // Stands in for the details while the chosen position shows no item.
    FIELD(Object, Obj_NoSelectItem);
    FIELD(ItemIconUI, _selectItemIcon);
    FIELD(Label, _label_SelectItemName);
    FIELD(Object, _mainOption);
    FIELD(Label, _staticLabel_MainOption);
    FIELD(Label, _label_Point);
    FIELD(Object, _subOption);
    FIELD(Label, _staticLabel_SubOption);
    FIELD(Label, _label_SubPoint);
    FIELD(Label, _label_SlotCount);
    FIELDS(Toggle, _lsitTab);
    FIELD(Object, Obj_ItemEnchantButton);
    FIELD(Object, Obj_ItemAwakeButton);
    FIELD(LayoutTable, Table_SelectItemInfo);
    FIELD(LayoutTable, Table_SelectItemButtons);

    std::vector<Handle<ItemListSlot>> _list;
    std::vector<ItemInfoPtr> _infoList;
    int _listSize = 0;
    int _curStartSlot = 0;
    int _curLastSlot = 0;
    Vec3 _lastUpdatePos{0.0f};

    // The last row that asked for a magic or a craft, held weakly, and its item as it was then.
    struct SentOperation {
        Handle<ItemListSlot> row;
        ItemInfo before;
    };
    std::optional<SentOperation> _magicSent;
    std::optional<SentOperation> _craftSent;

    CardInfoPtr _heroInfo;
    int _selectSlot = 0;
    int16_t _selectHeroSlot = -1;
    int _curTab = 0;
};

}  // namespace ff
