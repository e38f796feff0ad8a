// How the boosts' countdowns read, wherever they are shown: the two buffs, the blessing and the advert cool-downs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"

namespace ff {

// The blessing icon is grey and pulses while no blessing runs.
constexpr Color kBlessedTint{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kUnblessedTint{0.8f, 0.8f, 0.8f, 1.0f};

// The time left on a buff, or "Off".
std::string BuffTimeText(int64_t seconds);
// The blessing's tip, with its time left while it runs.
std::string BlessingTipText(int64_t seconds);
// Minutes and seconds until an advert may be watched again, as 12:34; at 0 the claim text.
std::string AdvertDelayText(int64_t seconds);

}  // namespace ff
