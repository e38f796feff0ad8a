// The clock of the server region chosen on the title screen.
#pragma once

#include <cstdint>

namespace ff {

// Unix seconds moved by the region's offset from UTC, so that Time::ToUtcDate gives the region's date and time.
int64_t RegionSeconds();

}  // namespace ff
