#include "core/time/RegionClock.h"

#include "core/platform/PlatformHelper.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

int UtcOffsetHours(PlatformHelper::RealServerType region) {
    switch (region) {
        case PlatformHelper::RealServerType::kAsia:
            return 8;
        case PlatformHelper::RealServerType::kIndonesia:
            return 7;
        case PlatformHelper::RealServerType::kGlobal:
            return -8;
        default:  // The Korean regions.
            return 9;
    }
}

}  // namespace

int64_t RegionSeconds() {
    return Time::UnixSeconds() + UtcOffsetHours(PlatformHelper::Instance->GetRealServerType()) * 3600;
}

}  // namespace ff
