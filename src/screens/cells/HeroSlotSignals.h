// What the hero cells tell the screens around them, as Service<HeroSlotSignals>(). The cells know no screen: the
// hero list and the hero details connect to these when they are created.
#pragma once

#include "core/inventory/OwnedRecords.h"
#include "core/tables/Enums.h"
#include "engine/base/Signal.h"

namespace ff {

class HeroListSlotUI;

struct HeroSlotSignals {
    // A card's toggle changed, with the page that was current.
    Signal<LobbyPage, HeroListSlotUI&> toggled;
    // A card of the hero list was pressed: the list remembers where it stands, then the details open.
    Signal<const CardInfoPtr&> listSlotPressed;
    // A deck cell that opens the details was pressed.
    Signal<const CardInfoPtr&> teamSlotPressed;
};

}  // namespace ff
