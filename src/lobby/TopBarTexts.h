// The figures of the top bar that take some working out.
#pragma once

#include <cstdint>
#include <string>

namespace ff {

// "5:05" until the next point of a pool, without the hours; "Full" when none is due. Both times are Unix seconds.
std::string ChargeTimeText(int64_t nextChargeTime, int64_t now);

// From 0 to 100 for a sound level row; 0 where the level asks for nothing.
float ExpPercent(int32_t exp, int32_t levelExp);
std::string ExpText(float percent);

}  // namespace ff
