// Colours as vectors, for arithmetic, and as bytes, for GL.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/base/Math.h"

namespace ff {

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline Color ToColor(Vec4 value) {
    return {value.r, value.g, value.b, value.a};
}

inline uint8_t ToByte(float fraction) {
    return static_cast<uint8_t>(fraction > 0.0f ? std::min(fraction, 1.0f) * 255.0f + 0.5f : 0.0f);
}

inline std::array<uint8_t, 4> ToBytes(Vec4 color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace ff
