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

inline std::array<uint8_t, 4> ToBytes(Vec4 color) {
    const auto byte = [](float value) {
        return static_cast<uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace ff
