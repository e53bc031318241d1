/*
 * Tests a layer's bit in a mask; layers wrap at 32, so 33 tests bit 1.
 */
#pragma once

#include <cstdint>

namespace qm::LayerTool {

constexpr bool LayerInLayerMask(int layer, uint32_t mask) {
    return (mask >> (layer & 31) & 1) != 0;
}

}  // namespace qm::LayerTool
