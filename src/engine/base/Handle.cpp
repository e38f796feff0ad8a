/*
 * Counts a Life's holders down, freeing it with the last, and throws for absent targets.
 */
#include "engine/base/Handle.h"

#include <stdexcept>

namespace ff::detail {

void Release(Life* life) {
    if (--life->holders == 0) {
        delete life;
    }
}

void ThrowNone() {
    throw std::logic_error("used an object or component that is absent or destroyed");
}

}  // namespace ff::detail
