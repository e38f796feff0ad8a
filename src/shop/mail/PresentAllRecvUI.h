// Sums up what "receive all" has brought.
#pragma once

#include "core/tables/RewardRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutTable.h"
#include "screens/rewards/PresentItemSlotUI.h"

namespace ff {

struct RewardTotal {
    RowPtr<PresentItemData> reward;
    int64_t amount = 0;
};

class PresentAllRecvUI : public Screen<PresentAllRecvUI> {
public:
    // Lists as many as there are cells.
    void Show(const std::vector<RewardTotal>& totals);
    CALLBACK(Hide);

private:
    FIELD(LayoutTable, _itemTable);
    FIELDS(PresentItemSlotUI, _recvItems);
};

}  // namespace ff
