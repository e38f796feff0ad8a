/*
 * Opens the preview, fills its first two cells from the stage's row and titles it with the stage's
 * page and its place there.
 */
#include "screens/rewards/FirstClearItemUI.h"

#include "core/data/Table.h"
#include "core/tables/StageRows.h"
#include "core/text/Texts.h"
#include "core/util/Constants.h"

namespace ff {
void ShowFirstClearPresents(const std::vector<Handle<PresentItemSlotUI>>& slots, const AdventureData& stage) {
    slots.at(0)->SetInfo(stage.FirstClearPresentItemID_0, stage.FirstClearPresentItemCount_0);
    slots.at(1)->SetInfo(stage.FirstClearPresentItemID_1, stage.FirstClearPresentItemCount_1);
}

REGISTER_COMPONENT(FirstClearItemUI);

void FirstClearItemUI::Show(int adventureID) {
    Owner().SetActive(true);
    // Without a row the cells keep their last contents, but the title still changes.
    if (const auto stage = Table<AdventureData>::GetProperty(adventureID)) {
        ShowFirstClearPresents(itemSlots, *stage);
    }
    // IDs count from 1. If a page held 10 stages, ID 24 would give index 23: page 3, stage 4.
    const int index = adventureID - 1;
    _label_Title->SetText(
        GameText("AdventureStageClearItemTitle", index / kStagesPerPage + 1, index % kStagesPerPage + 1));
}

void FirstClearItemUI::Hide() {
    Owner().SetActive(false);
}

}  // namespace ff
