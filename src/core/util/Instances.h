// Two ways of being the only one of a kind, besides the engine's Single.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Services.h"

namespace ff {

// An `Instance` that makes its object on first use, through T::GetOrCreate().
template <class T>
struct OnDemand {
    T& operator*() const { return T::GetOrCreate(); }
    T* operator->() const { return &T::GetOrCreate(); }
};

// The world's T, on an object of its own that outlasts scenes. After a restart a new one is made.
template <class T>
T& KeptComponent(const char* objectName) {
    Handle<T>& kept = Service<Handle<T>>();
    if (!kept) {
        Object& object = Object::Create(objectName);
        object.KeepAcrossScenes();
        kept = &object.Add<T>();
    }
    return *kept;
}

// A component whose `Instance` is the oldest one alive.
template <class T, class Base = Component>
class FirstOfKind : public Base {
public:
    static inline Handle<T> Instance;

protected:
    // False when an earlier one is still there.
    bool ClaimInstance() {
        if (Instance) {
            return false;
        }
        Instance = static_cast<T*>(this);
        return true;
    }
};

}  // namespace ff
