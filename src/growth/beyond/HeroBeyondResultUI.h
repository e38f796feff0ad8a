// Shown after a transcendence from either page: the hero with its material, then the hero alone with its new level
// limit. Its close button goes back to the hero's details.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "growth/advance/GrowthStage.h"

namespace ff {

class HeroBeyondResultUI : public Screen<HeroBeyondResultUI> {
public:
    // `info` is the hero's record after the raise; `isBeyond2` tells which page opened the screen.
    void Show(CardInfoPtr info, bool isBeyond2);
    void Hide();
    CALLBACK(OnCloseButtonClick);

    bool IsBeyond2 = false;

private:
    FIELD(GrowthStage, _stage);
    FIELD(Label, _label_MaxLevel);
};

}  // namespace ff
