// Layers decide which cameras see an object. They are known by name and numbered as they are first used.
#pragma once

#include <cstdint>
#include <string_view>

namespace ff {

using LayerMask = uint32_t;

constexpr int kDefaultLayer = 0;  // Named "Default".
constexpr LayerMask kAllLayers = ~LayerMask{0};

// A thirty-third name is a fault, and means the default layer.
int LayerNamed(std::string_view name);

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

}  // namespace ff
