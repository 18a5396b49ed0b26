#pragma once

#include <cstdint>

namespace ribbon {

/// A set of node layers, one bit each.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

} // namespace ribbon
