// What the mode pages read of a row of toggles.
#pragma once

#include <span>

#include "engine/ui/Toggle.h"

namespace ff {

// The place of the first toggle that is on; 0 when none is.
inline int FirstOn(std::span<const Handle<Toggle>> toggles) {
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i]->Value()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace ff
