#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace qm {

class Collider;

// A set of layers: bit n stands for layer n.
using LayerMask = uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << (layer & (kLayerCount - 1));
}

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

// Questions about the enabled colliders, as they stand at this moment.
namespace Physics {

// The nearest collider that the ray enters. One that the ray starts inside is not entered.
std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length, LayerMask mask = kAllLayers);
// Every collider that reaches into the circle.
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask mask = kAllLayers);

}  // namespace Physics
}  // namespace qm
