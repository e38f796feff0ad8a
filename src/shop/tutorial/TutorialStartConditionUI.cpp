/*
 * When enabled, it hands its page and owner to the tutorial director, provided a scenario is
 * pending and no step is playing.
 */
#include "shop/tutorial/TutorialStartConditionUI.h"

#include "shop/tutorial/TutorialUI.h"

namespace ff {

REGISTER_COMPONENT(TutorialStartConditionUI);

void TutorialStartConditionUI::OnEnabled() {
    const Handle<TutorialUI> director = TutorialUI::Instance;
    if (director && director->IsTutorial() && !director->IsPlaying()) {
        director->Play(LobbyPage{_startUI}, &Owner());
    }
}

}  // namespace ff
