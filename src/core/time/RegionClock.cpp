/*
 * Shifts Unix time by a fixed number of hours chosen by the server region, with no daylight
 * saving.
 */
#include "core/time/RegionClock.h"

#include <algorithm>
#include <utility>

#include "core/platform/PlatformHelper.h"
#include "engine/scene/Time.h"

namespace ff {
namespace {

using Region = PlatformHelper::RealServerType;

// Global time is eight hours behind UTC, so RegionSeconds subtracts 28800 there; Asia's 8 adds the
// same amount.
constexpr std::pair<Region, int> kUtcOffsetHours[] = {
    {Region::kAsia, 8},    {Region::kKorean, 9},  {Region::kGlobal, -8}, {Region::kKorean2, 9}, {Region::kIndonesia, 7},
    {Region::kKorean3, 9}, {Region::kKorean4, 9}, {Region::kKorean5, 9}, {Region::kKorean6, 9}, {Region::kKorean7, 9},
};

// A region that the table does not know keeps UTC.
int UtcOffsetHours(Region region) {
    // Yields the end of the table when no entry has the region, so test it before reading the
    // hours.
    const auto* found = std::ranges::find(kUtcOffsetHours, region, &std::pair<Region, int>::first);
    return found == std::end(kUtcOffsetHours) ? 0 : found->second;
}

}  // namespace

int64_t RegionSeconds() {
    return Time::UnixSeconds() + UtcOffsetHours(PlatformHelper::Instance->GetRealServerType()) * 3600;
}

}  // namespace ff
