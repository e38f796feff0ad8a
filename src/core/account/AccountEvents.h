// What the account tells the screens. Connect in OnCreated: Service<AccountEvents>().goldBuffChanged.Connect(...).
// Hidden listeners hear everything too, and may skip the redrawing.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Services.h"

namespace ff {

struct AccountEvents {
    // A countdown began, moved or ended.
    Signal<> towerKeyChanged;
    Signal<> miningKeyChanged;
    Signal<> keyAdDelayChanged;
    Signal<> rubyAdDelayChanged;
    Signal<> connectionTimeChanged;
    Signal<> goldBuffChanged;
    Signal<> expBuffChanged;
    Signal<> blessingChanged;

    // The server allows a rewarded video: show it.
    Signal<> videoAdAllowed;

    // Today's attendance reward was given just now; carries the day count.
    Signal<int> dayRewardGranted;
    // After every attendance reply: the daily missions may have moved.
    Signal<> dayRewardAnswered;
};

}  // namespace ff
