// The two busy indicators. Others show and hide them; their look is in their layouts.
#pragma once

#include "engine/scene/Screen.h"

namespace ff {

template <class T>
class Indicator : public Screen<T> {
public:
    // Does nothing where there is no such indicator.
    static void SetShown(bool shown) {
        if (T::Instance) {
            T::Instance->Owner().SetActive(shown);
        }
    }
    static bool IsShown() { return T::Instance && T::Instance->Owner().IsActiveSelf(); }

private:
    void OnCreated() override { this->Owner().SetActive(false); }
    void OnStarted() override { this->Owner().SetLocalPosition({0.0f, 0.0f, -5.0f}); }
};

// A request is in flight.
class WaitUI : public Indicator<WaitUI> {};

// A connection is being made.
class ConnectUI : public Indicator<ConnectUI> {
public:
    CALLBACK(Show);
};

}  // namespace ff
