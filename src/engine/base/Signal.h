// How a lower layer tells whoever cares that something happened.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Guard.h"
#include "engine/base/Handle.h"

namespace ff {

// An owner for the connections of a class that is not itself Tracked: keep one as a member.
class Connections final : public Tracked {};

// Listeners are called in the order they connected, for as long as their owner lives. A listener may connect,
// disconnect or destroy the signal; new listeners first hear the next emission.
template <class... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> listener) {
        // The list is replaced rather than changed, so an emission under way keeps the one it began with.
        auto slots = SlotsExcept(nullptr);
        slots->push_back(std::make_shared<Slot>(Slot{&owner, std::move(listener)}));
        _slots = std::move(slots);
    }

    template <class T, class Base, class... Params>
    void Connect(T& owner, void (Base::*method)(Params...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Disconnect(const Tracked& owner) { _slots = SlotsExcept(&owner); }

    void Emit(Args... args) const {
        if (const auto slots = _slots) {
            for (const auto& slot : *slots) {
                if (slot->owner) {
                    Guarded("a signal's listener", [&] { slot->listener(args...); });
                }
            }
        }
    }

private:
    struct Slot {
        Handle<const Tracked> owner;
        std::function<void(Args...)> listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> SlotsExcept(const Tracked* leaving) {
        auto kept = std::make_shared<Slots>();
        for (size_t i = 0; _slots && i < _slots->size(); ++i) {
            const auto& slot = (*_slots)[i];
            if (slot->owner && slot->owner.Get() != leaving) {
                kept->push_back(slot);
            } else {
                slot->owner = nullptr;
            }
        }
        return kept;
    }

    std::shared_ptr<const Slots> _slots;
};

}  // namespace ff
