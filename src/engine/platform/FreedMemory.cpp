#include "engine/platform/FreedMemory.h"

#include <malloc.h>

#include <algorithm>

#include "engine/scene/World.h"

namespace ff {

FreedMemory::FreedMemory() {
    // Left to itself, the allocator raises this limit to the size of each mapped block that is freed, up to 32 MB.
    // After the first shared page goes, every later page and picture would then come from the heap, leave a hole there
    // when it goes, and take memory for all of its pixels, even those of a page that nothing has written yet.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBytes));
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
