// One element of a layout file, with everything below it. A layout passes through three steps: it is parsed, its
// styles, pieces and includes are expanded, and it is arranged. Objects are then built from the result, any number
// of times.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Attributes.h"
#include "engine/scene/Component.h"

namespace ff::layout {

struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;

    // The results of arranging.
    Vec2 size{0.0f};
    Vec3 position{0.0f};
    // Looked up last of all.
    std::vector<ComponentFactory> components;

    // <Component type="..."/> adds to the object around it and makes none of its own.
    bool IsComponent() const { return tag == "Component"; }
};

// None, and logged with the file and line, when it is not well formed.
std::optional<Element> Parse(const Asset& file);

}  // namespace ff::layout
