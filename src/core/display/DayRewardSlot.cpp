#include "core/display/DayRewardSlot.h"

#include "core/data/Table.h"
#include "core/tables/RewardRows.h"
#include "core/text/Texts.h"

namespace ff {

REGISTER_COMPONENT(DayRewardSlot);

void DayRewardSlot::SetSlot(int day) {
    const auto reward = Table<DailyRewardTableData>::GetProperty(day);
    const auto present = reward ? Table<PresentItemData>::GetProperty(reward->PresentItemID) : nullptr;
    if (!present) {
        return;
    }
    const int count = reward->PresentItemCount;
    _itemIcon->SetSpriteName(present->Icon);
    _itemLabel->SetText(count > 1 ? GameText("DayRewardUI_RewardItemCount", present->Name, count) : present->Name);
    if (_dayLabel) {
        _dayLabel->SetText(GameText("DayRewardSlotDayLabel", reward->ID));
    }
}

}  // namespace ff
