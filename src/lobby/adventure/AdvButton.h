// One of the nine stage buttons on the adventure map: cleared, the next to clear, or locked.
#pragma once

#include "core/util/Constants.h"
#include "engine/scene/Members.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace ff {

class AdvButton final : public Component {
public:
    // Both count from 0.
    void SetStage(int missionPage, int buttonNumber);

private:
    FIELD(Button, ThisButton);
    FIELD(Sprite, BG);
    FIELD(Object, ClearObj);
    FIELD(Object, LockObj);
    FIELD(Object, BossObj);
    FIELD(Object, NeedClearSpotObj);
    FIELD(Label, StageLabel);
    FIELD(Object, FirstClearItemButton);
};

}  // namespace ff
