// The list of every class that REGISTER_COMPONENT has made known.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ff {

struct ComponentType {
    std::string_view name;
    ComponentFactory factory = nullptr;
};

std::vector<ComponentType> ListComponentTypes();

}  // namespace ff
