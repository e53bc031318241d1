#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/picture_renderer.h"

namespace qm {

// A band along a row of points. The picture's left-to-right runs along it; without one it is plain colour.
class Ribbon : public PictureRenderer {
public:
    void Describe(Fields& fields) override;

    float width = 0.1f;  // in world units, at the first point
    std::optional<float> endWidth;
    Color endColor = kWhite;  // multiplies the colour toward the last point
    float tileLength = 0;     // the picture repeats at this distance; zero stretches it over the whole
    float scroll = 0;         // how fast a repeating picture flows toward the end, in tiles a second

protected:
    Ribbon() : PictureRenderer(SortingLayer::Effect) {}

    // `scale` is the screen length of one world unit.
    void DrawAlong(DrawList& list, std::vector<Vec2> screenPoints, float scale) const;
};

// A line through given points: a laser, a bolt of lightning, a path in the editor.
class LineRenderer : public Ribbon {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& view) override;

    std::vector<Vec2> points;
    bool worldSpace = false;  // otherwise the points are in the node's own space
};

// A line along the way that the node has come lately. Disabling it clears it.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer();

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list, const Affine& view) override;

    void Clear() { samples.clear(); }

    float time = 0.3f;  // how many seconds of the way it shows
    Vec2 drift{0, 0};   // the wind that carries it off, in world units a second

private:
    struct Sample {
        Vec2 position;
        double time;
    };

    std::vector<Sample> samples;  // oldest first
};

}  // namespace qm
