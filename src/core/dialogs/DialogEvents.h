// What the common dialogs tell and ask the screens. Reach it as Service<DialogEvents>().
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Services.h"

namespace ff {

struct DialogEvents {
    // The notice hook ran or was closed: the lobby lights its shop button.
    Signal<> noticePassed;
    // The mission screen writes how many daily missions are not cleared yet.
    Signal<int&> countOpenDailyMissions;
};

}  // namespace ff
