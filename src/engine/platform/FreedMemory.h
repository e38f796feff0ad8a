// Hands memory that the game has freed back to the system. The allocator keeps freed memory for reuse, so a page or
// pop-up that made and dropped a great deal would otherwise leave the process that much larger for as long as it runs.
// Reach it as Service<FreedMemory>(); it looks once in a while, at the end of a frame. Blocks of a megabyte and more,
// such as textures and whole pictures, are mapped apart from the heap for as long as the process runs.
#pragma once

#include <cstddef>

#include "engine/base/Handle.h"

namespace ff {

class FreedMemory : public Tracked {
public:
    // Memory freed since the last return beyond this goes back; below it, keeping it spares the system the work of
    // handing it out again. What is kept is resident, and counts in the process's peak: a return costs about 0.3 ms,
    // and comes at most once every look.
    static constexpr size_t kKeptBytes = size_t{256} << 10;
    static constexpr int kFramesBetweenLooks = 30;
    // Blocks of this size and more have memory of their own, which goes back to the system as soon as they are freed.
    // A pop-up's backdrop of 945 x 532 pixels is just under 2 MB: from the heap, the copies made while it is
    // rasterised and sent left holes there that kept a few megabytes resident.
    static constexpr size_t kMappedBytes = size_t{1} << 20;

    FreedMemory();

    // Given how much the allocator holds free, whether to return it now. What has been returned still counts as free
    // to the allocator, so only what was freed since then, less what has been taken again, counts.
    bool IsWorthReturning(size_t freeBytes);

private:
    void EndFrame();

    int _frames = 0;
    size_t _freeAfterReturn = 0;
};

}  // namespace ff
