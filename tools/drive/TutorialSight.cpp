// What the scripted player sees of the tutorial.
#include "engine/scene/Object.h"
#include "lobby/LobbySignals.h"
#include "tools/drive/Sight.h"

namespace ff::drive {

bool IsTutorialShown() {
    const Handle<Object>& overlay = Service<LobbySignals>().tutorialOverlay;
    return overlay && overlay->IsActiveInHierarchy();
}

}  // namespace ff::drive
