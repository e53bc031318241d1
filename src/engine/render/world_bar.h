#pragma once

#include <vector>

#include "engine/render/picture_renderer.h"

namespace qm {

// A small gauge in the world, such as an enemy's health. It stays level, and at its offset from its parent,
// however the parent turns. With more than one of `layers`, it is that many gauges stacked, each an equal
// share of the maximum: the top one drains over the colour of the next, and the count of those left stands
// beside it, so that a gauge of a vast amount still moves. The layers take `layerColors` in turn, the last
// layer the first.
class WorldBar : public PictureRenderer {
public:
    WorldBar();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Draw(DrawList& list, const Affine& view) override;

    float value() const { return current; }
    void SetValue(float value) { current = Clamp(value, 0, maximum); }
    float maxValue() const { return maximum; }
    void SetMaxValue(float value);
    // The layers not yet emptied, and how full the top one is, from 0 to 1.
    int layersLeft() const;
    float topLayerFill() const;

    Vec2 size{0.6f, 0.075f};
    int layers = 1;
    std::vector<Color> layerColors;

private:
    float layerShare() const;
    Color LayerColor(int layer) const;

    Color backColor = Color::Hex(0x0a1428, 0.85f);
    float countSize = 34;  // in UI units
    float current = 1;
    float maximum = 1;
};

}  // namespace qm
