// The curves that tweens and clip tracks follow.
#pragma once

namespace ff {

class Attributes;

enum class Ease { kLinear, kIn, kOut, kInOut, kBack, kBounce, kStep };

// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float fraction);

// Reads the attribute "ease", if it is there.
void ReadEase(const Attributes& attributes, Ease& ease);

}  // namespace ff
