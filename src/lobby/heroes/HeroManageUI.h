// The hero management page: the hero box and, beside it, the deck panel.
#pragma once

#include "engine/scene/Screen.h"

namespace ff {

class HeroManageUI : public Screen<HeroManageUI> {
public:
    void Show();
    void Hide();

private:
    void OnCreated() override;
};

}  // namespace ff
