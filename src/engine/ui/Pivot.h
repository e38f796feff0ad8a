// Points of a rectangle as layouts name them: "center", "left", "top-right" and so on, or two fractions.
#pragma once

#include "engine/scene/Attributes.h"

namespace ff {

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline bool ReadPivot(const Attributes& attributes, std::string_view name, Vec2& pivot) {
    if (const std::string* text = attributes.Find(name); text && ParseValue(*text, pivot)) {
        return true;
    }
    return attributes.Read(name, pivot,
                           {{"top-left", {0.0f, 1.0f}},
                            {"top", {0.5f, 1.0f}},
                            {"top-right", {1.0f, 1.0f}},
                            {"left", {0.0f, 0.5f}},
                            {"center", {0.5f, 0.5f}},
                            {"right", {1.0f, 0.5f}},
                            {"bottom-left", {0.0f, 0.0f}},
                            {"bottom", {0.5f, 0.0f}},
                            {"bottom-right", {1.0f, 0.0f}}});
}

}  // namespace ff
