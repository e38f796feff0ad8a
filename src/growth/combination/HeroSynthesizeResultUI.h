// The combination as it plays: the two heroes face each other, and after two seconds the request goes out. It has no
// close button: the screen that shows the new hero (GetCardUI) closes it. A request that nothing answers within
// kReleaseSeconds lets the player go back to the hero list, so that a refusal or a lost line traps nobody.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Screen.h"

namespace ff {

class HeroSynthesizeResultUI : public Screen<HeroSynthesizeResultUI> {
public:
    static constexpr float kPlaySeconds = 2.0f;
    static constexpr float kReleaseSeconds = 20.0f;

    void Show();
    void Hide();

private:
    void OnStarted() override;
    Routine PlayAni();

    FIELD(Object, _destHeroDummy);
    FIELD(Object, _srcHeroDummy);

    Handle<Object> _destHeroObj;
    Handle<Object> _srcHeroObj;
};

}  // namespace ff
