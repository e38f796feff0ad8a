// The title: its animation, the choice of region, and the touch that starts the game. It then stays on as the
// background of the login.
#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Toggle.h"

namespace ff {

class MainTitleUI final : public Screen<MainTitleUI> {
public:
    void Show();
    // Gives way to the login panel.
    void Hide();

    // The player has touched the title after its animation.
    bool IsShowEnd = false;

private:
    Routine PlayAnimation();
    void SelectStoredRegion();

    CALLBACK(OnCloseButtonClick);
    CALLBACK(OnChangeToggle);

    FIELD(ClipPlayer, Animation_Title);
    FIELD(Object, Label_Touch);
    FIELD(Object, Obj_ServerSelect);
    // In the order of PlatformHelper::RealServerType.
    FIELDS(Toggle, _serverToggle);

    bool _isRestoringRegion = false;
};

}  // namespace ff
