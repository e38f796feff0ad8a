// Stands in for the screen of an outside service that a desktop does not have, and says so.
#pragma once

#include "engine/platform/DesktopServices.h"
#include "engine/scene/Members.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace ff {

class PlaceholderUI final : public Single<PlaceholderUI> {
public:
    // Opens in the next frame, above everything, in place of any other.
    static void Open(Placeholder placeholder, Completion completion);
    CALLBACK(OnCloseButtonClick);

private:
    void Begin(Placeholder placeholder, Completion completion);
    Routine Play(float seconds);
    void OnDestroyed() override;

    FIELD(Label, Label_Title);
    FIELD(Label, Label_Message);
    FIELD(Sprite, Sprite_Icon);
    FIELD(Slider, Slider_Played);

    Completion _completion;
    bool _playedToEnd = false;
};

}  // namespace ff
