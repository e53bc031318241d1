#pragma once

#include <functional>

#include "field.h"
#include "recipe.h"

namespace qm::terrain {

// A box seen from above. With a corner radius of half its size it is a disc.
struct Block {
    Vec2 center{};
    Vec2 size{};
    float corner = 0;

    static Block Disc(Vec2 center, float radius) { return {center, Vec2(2 * radius), radius}; }
    Block Inset(float margin) const { return {center, size - 2 * margin, std::max(corner - margin, 0.0f)}; }
    // How far inside the outline a point lies; negative outside.
    float Depth(Vec2 point) const;
};

// A landscape in the making: a colour, a height and a light of its own for each pixel. Things are modelled,
// not shaded by hand; the sun comes last and casts all their shadows.
class Ground {
public:
    explicit Ground(const Recipe& recipe);

    Field Noise(NoiseShape shape) { return terrain::Noise(dice, shape); }
    // Lays a colour and a height over a pixel.
    void Cover(int i, Rgb newColor, float newHeight, float amount = 1);

    // Builds a block up to `top`. `slope` pitches its roof, in height per pixel from the outline.
    void Build(Block block, Rgb paint, float top, float slope = 0);
    void Paint(Block block, Rgb paint, float amount = 1);
    void Lamp(Vec2 center, float radius, Rgb light);
    // A tree's crown or a boulder.
    void Mound(Vec2 center, float radius, Rgb paint);
    // Tries `count` places; `density` gives the chance for a pixel.
    void Scatter(int count, float radius, const Ramp& paints, const std::function<float(int)>& density);

    // The finished tile, as 0xAARRGGBB.
    std::vector<std::uint32_t> Lit() const;

    const Recipe& recipe;
    Dice dice;
    std::vector<Rgb> color, glow;
    Field height, opacity;

private:
    template <class Visit>
    void ForEachIn(Block block, Visit visit);
    Field Sunlight() const;
};

}  // namespace qm::terrain
