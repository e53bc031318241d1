#pragma once

#include <array>

#include "engine/assets/asset.h"
#include "engine/physics/physics.h"

namespace qm {

// Which layers touch. Each pair is listed once, under the layer that looks for the other; only the layers
// that are looked for are indexed, so the numerous things (bullets, coins) do the looking.
class LayerMatrix : public Asset {
public:
    void Describe(Fields& fields) override { fields.Require("layers", layers); }

    LayerMask SoughtBy(int layer) const { return layers.seeks[layer]; }
    bool IsSought(int layer) const { return (layers.sought & LayerBit(layer)) != 0; }
    // Its colliders are tested along the whole way that they came in a step.
    bool IsFast(int layer) const { return (layers.fast & LayerBit(layer)) != 0; }

private:
    struct Layers {
        void Read(const Source& source);

        std::array<LayerMask, kLayerCount> seeks{};
        LayerMask sought = 0;
        LayerMask fast = 0;
    };

    Layers layers;
};

}  // namespace qm
