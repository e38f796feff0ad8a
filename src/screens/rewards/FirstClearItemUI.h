// The first-clear preview, which the adventure map opens for any stage, and the cells that it shares with the pop-up
// over the battle that earns the presents. The server grants them; neither window sends anything.
#pragma once

#include "core/tables/StageRows.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "screens/rewards/PresentItemSlotUI.h"

namespace ff {

// The preview, which the adventure map opens for any stage.
class FirstClearItemUI final : public Component {
public:
    void Show(int adventureID);
    CALLBACK(Hide);

private:
    FIELD(Label, _label_Title);
    FIELDS(PresentItemSlotUI, itemSlots);
};

// Fills the first two cells with the stage's two first-clear presents.
void ShowFirstClearPresents(const std::vector<Handle<PresentItemSlotUI>>& slots, const AdventureData& stage);

}  // namespace ff
