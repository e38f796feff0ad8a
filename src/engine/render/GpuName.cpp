/*
 * Swaps on assignment, so the replaced object reaches its bin when the other name dies.
 */
#include "engine/render/GpuName.h"

namespace ff {

GpuName& GpuName::operator=(GpuName&& other) noexcept {
    std::swap(_entry, other._entry);
    std::swap(_bin, other._bin);
    return *this;
}

GpuName::~GpuName() {
    if (const auto bin = _bin.lock()) {
        bin->push_back(_entry);
    }
}

}  // namespace ff
