// The banner that tells of a new account level, and goes again by itself.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"

namespace ff {

class LevelUpUI final : public Screen<LevelUpUI> {
public:
    void Show();

private:
    void OnCreated() override;
    Routine HideLater();

    FIELD(Label, Label_Level);
};

}  // namespace ff
