// A group of toggles as one choice by index.
#pragma once

#include <optional>
#include <span>

#include "engine/ui/Toggle.h"

namespace ff {

// The last one that is on.
inline std::optional<int> ChosenIndex(std::span<const Handle<Toggle>> toggles) {
    for (int index = static_cast<int>(toggles.size()) - 1; index >= 0; --index) {
        if (toggles[index]->Value()) {
            return index;
        }
    }
    return std::nullopt;
}

// An index out of range does nothing.
inline void SwitchOn(std::span<const Handle<Toggle>> toggles, int index) {
    if (index >= 0 && index < std::ssize(toggles)) {
        toggles[index]->SetValue(true);
    }
}

}  // namespace ff
