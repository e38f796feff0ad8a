// What the scripted player sees of the tutorial.
#include "engine/scene/Object.h"
#include "engine/ui/HitArea.h"
#include "lobby/LobbySignals.h"
#include "shop/tutorial/TutorialUI.h"
#include "tools/drive/Sight.h"

namespace ff::drive {

bool IsTutorialShown() {
    const Handle<Object>& overlay = Service<LobbySignals>().tutorialOverlay;
    return overlay && overlay->IsActiveInHierarchy();
}

bool IsTutorialHoleOver(const HitArea* hit, const HitArea& area) {
    // Without a director, or with one that points at nothing, no hit counts as the hole.
    const TutorialUI* director = TutorialUI::Instance.Get();
    const Object* target = director ? director->PointedTarget() : nullptr;
    if (!hit || !target || hit != director->Hole()) {
        return false;
    }
    // Either may hold the other: the target can be a part of the area's control or a group around
    // it.
    return area.Owner().IsWithin(*target) || target->IsWithin(area.Owner());
}

}  // namespace ff::drive
