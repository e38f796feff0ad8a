// The board of the cumulative purchase bonus: each step names a mileage total and its rewards, and is marked once
// the account's total mileage reaches it.
#pragma once

#include "core/tables/ShopRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/DragCamera.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTable.h"
#include "shop/store/PurchaseBonusItemSlot.h"

namespace ff {

struct S2C_PurchaseBonusInfo;

// One step of the board, bound to a bonus row by SetInfo. The mark is set apart from the row,
// because the mileage arrives later than the table data.
class PurchaseBonusSlot : public Component {
public:
    void SetInfo(int tableID);
    void SetRewarded(bool isReceived);
    // Empty before SetInfo and after an id without a row, so test it before reading the threshold.
    const RowPtr<PurchaseBonusData>& TableData() const { return _tableData; }

private:
    void OnCreated() override;

    RowPtr<PurchaseBonusData> _tableData;
    FIELD(Label, Label_AchivementBonus);
    FIELD(Label, StaticLabel_ReceivedBonus);
    FIELDS(PurchaseBonusItemSlot, _bonusItemSlots);
};

class PurchaseBonusUI : public Screen<PurchaseBonusUI> {
public:
    void Show();
    void Hide();
    CALLBACK(OnCloseButtonClick);

    const std::vector<Handle<PurchaseBonusSlot>>& Slots() const { return _slots; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void Recv_S2C_PurchaseBonusInfo(const S2C_PurchaseBonusInfo& reply);

    // In table order. A step whose template could not be made has no entry, so an index here need
    // not match the table's.
    std::vector<Handle<PurchaseBonusSlot>> _slots;
    // The last total received, 0 until the first reply.
    int32_t _mileage = 0;

    FIELD(Object, _uiObj);
    FIELD(Label, StaticLabel_Title);
    FIELD(Label, StaticLabel_Tip);
    FIELD(Label, Label_TotalMileage);
    FIELD(LayoutTable, Table_ListSlots);
    FIELD(DragCamera, Obj_Camera);
    PROPERTY(std::string, Res_PurchaseBonusSlot, "PurchaseBonusSlot");
};

}  // namespace ff
