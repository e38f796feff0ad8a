#include "engine/platform/FreedMemory.h"

#include <malloc.h>

#include <algorithm>

#include "engine/scene/World.h"

namespace ff {

FreedMemory::FreedMemory() {
    World::Current().On(Phase::kEnd).Connect(*this, &FreedMemory::EndFrame);
}

bool FreedMemory::IsWorthReturning(size_t freeBytes) {
    _freeAfterReturn = std::min(_freeAfterReturn, freeBytes);
    if (freeBytes <= _freeAfterReturn + kKeptBytes) {
        return false;
    }
    _freeAfterReturn = freeBytes;
    return true;
}

void FreedMemory::EndFrame() {
    if (++_frames < kFramesBetweenLooks) {
        return;
    }
    _frames = 0;
    if (IsWorthReturning(mallinfo2().fordblks)) {
        malloc_trim(0);
    }
}

}  // namespace ff
