// The equipment page's list: a window of rows over the sorted items of the chosen tab, moved on as the list scrolls.
#include <algorithm>

#include "core/data/Table.h"
#include "core/inventory/CardInven.h"
#include "engine/scene/Templates.h"
#include "engine/text/Format.h"
#include "growth/items/EquipmentRules.h"
#include "growth/items/ItemInvenUI.h"
#include "screens/items/ItemRules.h"

namespace ff {
namespace {

// How far below its start the list camera goes before the window moves on by one item.
constexpr float kScrollThreshold = 198.0f;
// Written again with each camera move, so that only the height changes.
constexpr float kCameraX = 5000.0f;

// The first index is the tab. Each tab has two entries, so the one with a single kind names it
// twice.
constexpr ItemType kTabKinds[][2] = {
    {ItemType::eIT_Weapon, ItemType::eIT_Armor},
    {ItemType::eIT_Accessory, ItemType::eIT_Accessory},
};

bool IsOnTab(int tab, ItemType type) {
    // A tab outside the table is moved to the nearest one: -1 reads as 0 and 5 as 1. Both calls
    // must pick the same row, as the search result is compared with that row's end.
    return std::ranges::find(kTabKinds[std::clamp(tab, 0, 1)], type) != std::end(kTabKinds[std::clamp(tab, 0, 1)]);
}

}  // namespace

// The list starts again at its first item, with rows made afresh.
void ItemInvenUI::RefillList() {
    _curStartSlot = 0;
    _curLastSlot = 0;
    for (const Handle<ItemListSlot>& row : _list) {
        if (row) {
            row->Owner().Destroy();
        }
    }
    _list.clear();

    // With no rows left, this only collects, sorts and counts the items. The rows are made from
    // the finished list below.
    UpdateInfoList();
    // At most MAXSLOT rows exist, however many items there are. For 3 items and a larger MAXSLOT,
    // three rows are made and _curLastSlot ends at 3, one past the last item shown.
    for (int index = 0; index < std::min(_listSize, MAXSLOT); ++index) {
        if (ItemListSlot* row = MakeRow(_infoList[index], index)) {
            _list.emplace_back(row);
        }
        ++_curLastSlot;
    }
    PlaceRows();
    _draggableCamera->SetLocalPosition({kCameraX, _cameraStartPos, 0.0f});
    // The camera's x is never 0 here, so this differs from its position and the next Update()
    // looks at the window once.
    _lastUpdatePos = Vec3(0.0f);
}

ItemListSlot* ItemInvenUI::MakeRow(const ItemInfoPtr& info, int index) {
    ItemListSlot* row = InstantiateAs<ItemListSlot>(_itemListSlotRes, _listObj);
    if (row) {
        row->Owner().SetName(Format("ItemListSlot_{0}", index));
        row->SetInfo(info);
    }
    return row;
}

void ItemInvenUI::PlaceRows() {
    for (size_t index = 0; index < _list.size(); ++index) {
        if (_list[index]) {
            // Rows go downwards from 0: with a height of 100, the row at index 2 stands at -200.
            _list[index]->Owner().SetLocalPosition({0.0f, -static_cast<float>(slotHeight) * index, 0.0f});
        }
    }
}

void ItemInvenUI::UpdateInventoryCount() {
    const CardInven& inventory = *CardInven::Instance;
    _label_SlotCount->SetText(Format("{0}/{1}", inventory._itemList.size(), inventory._itemInvenSize));
}

void ItemInvenUI::UpdateInfoList() {
    _infoList.clear();
    for (const ItemInfoPtr& item : CardInven::Instance->_itemList) {
        const RowPtr<ItemData> row = Table<ItemData>::GetProperty(item->tableID);
        if (row && IsOnTab(_curTab, row->Type)) {
            _infoList.push_back(item);
        }
    }
    std::ranges::stable_sort(_infoList, ItemSort);
    _listSize = static_cast<int>(_infoList.size());
    Obj_EmptyList->SetActive(_listSize == 0);
    UpdateInventoryCount();

    const int rows = static_cast<int>(_list.size());
    // Moves the window back when the list has shrunk. With a start of 6, 5 rows and 9 items left,
    // the start drops to 4, so the rows show items 4 to 8.
    while (_curStartSlot > 0 && _listSize < _curStartSlot + rows) {
        --_curStartSlot;
    }
    _curLastSlot = _curStartSlot;
    for (int index = 0; index < rows; ++index) {
        const int item = _curStartSlot + index;
        if (_list[index]) {
            // Rows without an item are hidden but kept. _curLastSlot counts them too and may pass
            // _listSize, which merely keeps ScrollWindow from moving down.
            const bool shown = index < _listSize && item < _listSize;
            if (shown) {
                _list[index]->SetInfo(_infoList[item]);
            }
            _list[index]->Owner().SetActive(shown);
        }
        ++_curLastSlot;
    }
}

void ItemInvenUI::Update() {
    if (_draggableCamera->LocalPosition() == _lastUpdatePos) {
        return;
    }
    ScrollWindow();
    // Read after ScrollWindow, which may move the camera itself; the earlier position would look
    // like a new scroll in the next frame.
    _lastUpdatePos = _draggableCamera->LocalPosition();
}

// At most one row moves in each direction a frame.
void ItemInvenUI::ScrollWindow() {
    const float height = _draggableCamera->LocalPosition().y;
    if (_curLastSlot < _listSize && height < _cameraStartPos - kScrollThreshold && !_list.empty()) {
        // The camera goes back by one row height while PlaceRows moves the remaining rows up by
        // the same amount, so the picture does not jump.
        _draggableCamera->SetLocalPosition({kCameraX, height + slotHeight, 0.0f});
        if (_list.front()) {
            _list.front()->Owner().Destroy();
        }
        _list.erase(_list.begin());
        ++_curStartSlot;
        // _curLastSlot is one past the window and so already names the item that comes into view.
        // It is raised only afterwards.
        if (ItemListSlot* row = MakeRow(_infoList[_curLastSlot], _curLastSlot)) {
            _list.emplace_back(row);
        }
        ++_curLastSlot;
        PlaceRows();
    }
    // Read again, because the step above may have moved the camera.
    const float now = _draggableCamera->LocalPosition().y;
    if (_curStartSlot > 0 && now > _cameraStartPos && !_list.empty()) {
        _draggableCamera->SetLocalPosition({kCameraX, now - slotHeight, 0.0f});
        if (_list.back()) {
            _list.back()->Owner().Destroy();
        }
        _list.pop_back();
        // Lowered before it is used, since the new top row shows the item just before the old
        // window.
        --_curStartSlot;
        --_curLastSlot;
        if (ItemListSlot* row = MakeRow(_infoList[_curStartSlot], _curStartSlot)) {
            _list.emplace(_list.begin(), row);
        }
        PlaceRows();
    }
}

}  // namespace ff
