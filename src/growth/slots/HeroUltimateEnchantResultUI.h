// Shown once an equipment position has opened: the hero with the material it took, then the hero alone. Its close
// button goes back to the hero's details.
#pragma once

#include "engine/scene/Screen.h"
#include "growth/advance/GrowthStage.h"

namespace ff {

class HeroUltimateEnchantResultUI : public Screen<HeroUltimateEnchantResultUI> {
public:
    void Show();
    void Hide();
    CALLBACK(OnCloseButtonClick);

private:
    FIELD(GrowthStage, _stage);
};

}  // namespace ff
