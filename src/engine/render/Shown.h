// The running components of one kind, in the order they were shown. They enter and leave by themselves.
#pragma once

#include <vector>

#include "engine/scene/Services.h"

namespace ff {

template <class T>
struct Shown {
    std::vector<T*> items;

    static std::vector<T*>& All() { return Service<Shown>().items; }
    static void Enter(T& item) { All().push_back(&item); }
    static void Leave(T& item) { std::erase(All(), &item); }
};

}  // namespace ff
