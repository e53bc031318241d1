/*
 * Models a landscape as colour, height, glow and opacity per pixel, then lights it. The building
 * methods change those shared fields in place, each on top of what earlier calls left, so their
 * order matters. Lit comes last: it derives shadows, hollows and slopes from the finished heights
 * and leaves the fields as they are. The recipe is held by reference and must outlive the ground.
 */
#include "ground.h"

namespace qm::terrain {
namespace {

// The sun stands at the top left, as it does for the aircraft.
const glm::vec3 kToSun = glm::normalize(glm::vec3(-1, -1, 1.35f));
// The height a shadow's top loses with each diagonal step: a wall 55 high shades level ground for
// about 50 steps.
constexpr float kShadowDropPerPixel = 1.1f;
constexpr float kShadowSoftness = 3;
constexpr int kHollowRadius = 5;
constexpr float kHollowDarkness = 0.035f;
constexpr int kBloomRadius = 6;

}  // namespace

// Shrinks the box by its corner radius, measures from there and adds the radius back. A 20 by 10
// box with corner 2 has depth 2 + 3 = 5 at its centre, and -3 at a point 3 pixels beyond its right
// side.
float Block::Depth(Vec2 point) const {
    const Vec2 beyond = glm::abs(point - center) - size / 2.0f + corner;
    return corner - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
}

Ground::Ground(const Recipe& recipe)
    : recipe(recipe),
      dice(static_cast<std::uint32_t>(recipe.Number("seed"))),
      color(kPixels, Rgb(0)),
      glow(kPixels, Rgb(0)),
      height(kPixels),
      opacity(kPixels, 1) {}

// The cover also hides glow beneath it, so a lamp has to be lit after the surface it shines on is
// laid.
void Ground::Cover(int i, Rgb newColor, float newHeight, float amount) {
    color[i] = glm::mix(color[i], newColor, amount);
    height[i] = glm::mix(height[i], newHeight, amount);
    glow[i] *= 1 - amount;
}

// Visits each pixel with its depth in the block and the share of it that the block covers.
template <class Visit>
void Ground::ForEachIn(Block block, Visit visit) {
    // These bounds may run past the tile: depth is measured in unwrapped coordinates, and only the
    // index wraps.
    const glm::ivec2 low(glm::floor(block.center - block.size / 2.0f)),
        high(glm::ceil(block.center + block.size / 2.0f));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const float depth = block.Depth(Vec2(x, y));
            // Softens the outline over one pixel: depth -0.5 gives share 0, the outline itself
            // 0.5, and 0.5 inside gives 1.
            if (depth > -0.5f) visit(IndexOf(x, y), std::max(depth, 0.0f), std::min(depth + 0.5f, 1.0f));
        }
    }
}

void Ground::Build(Block block, Rgb paint, float top, float slope) {
    ForEachIn(block, [&](int i, float depth, float share) { Cover(i, paint, top + depth * slope, share); });
}

void Ground::Paint(Block block, Rgb paint, float amount) {
    ForEachIn(block,
              [&](int i, float, float share) { color[i] = glm::mix(color[i], paint, share * amount); });
}

void Ground::Lamp(Vec2 center, float radius, Rgb light) {
    ForEachIn(Block::Disc(center, radius), [&](int i, float depth, float) {
        // Cubing gathers the light at the centre; halfway out an eighth is left.
        const float nearness = depth / radius;
        glow[i] += light * (nearness * nearness * nearness);
    });
}

void Ground::Mound(Vec2 center, float radius, Rgb paint) {
    constexpr float kFlatness = 0.75f;
    // Standing a little below what is there keeps a thicket from piling up into a tower.
    const float base = height[IndexOf(center)] - radius * 0.35f;
    ForEachIn(Block::Disc(center, radius), [&](int i, float depth, float share) {
        // The root is the height of a sphere at this depth. With radius 10 the crown stands 8.5
        // above the old height at the centre and 1 above it at the rim.
        const float top = base + radius * 0.45f + kFlatness * std::sqrt(depth * (2 * radius - depth));
        // Lower parts are dropped, so overlapping mounds merge and taller things still show
        // through.
        if (top > height[i]) Cover(i, paint, top, share);
    });
}

void Ground::Scatter(int count, float radius, const Ramp& paints, const std::function<float(int)>& density) {
    const Field before = height;
    for (int attempt = 0; attempt < count; ++attempt) {
        const Vec2 place = dice.Point();
        const int i = IndexOf(place);
        // Skips places that an earlier attempt in this call has already raised, before rolling for
        // the density.
        if (height[i] > before[i] || !dice.Chance(density(i))) continue;
        const float size = radius * dice.Between(0.6f, 1.25f);
        const Rgb paint = paints(dice.Between(0, 1));
        for (int lobe = 0; lobe < 3; ++lobe) {
            Mound(place + Vec2(dice.Between(-size, size), dice.Between(-size, size)) * 0.55f, size * 0.7f,
                  paint);
        }
    }
}

// Sweeps the top of the shadows down the sun's diagonal, starting early enough to wrap around.
Field Ground::Sunlight() const {
    // With the drop of 1.1 per row, the early start carries in shadows from things up to 220
    // higher than the ground they fall on.
    constexpr int kLongestShadow = 200;
    Field light(kPixels);
    std::vector<float> shadowTop(kWidth, -1e9f);
    for (int y = -kLongestShadow; y < kHeight; ++y) {
        // Moves each shadow top one column right as the sweep goes one row down, and the last
        // column comes round to the first.
        std::rotate(shadowTop.begin(), shadowTop.end() - 1, shadowTop.end());
        for (int x = 0, i = IndexOf(0, y); x < kWidth; ++x, ++i) {
            shadowTop[x] = std::max(shadowTop[x] - kShadowDropPerPixel, height[i]);
            // Full light where nothing stands above the pixel, half at 1.5 below the shadow's top,
            // none from 3 down.
            light[i] = Ease(kShadowSoftness, 0, shadowTop[x] - height[i]);
        }
    }
    return Blurred(std::move(light), 1);
}

std::vector<std::uint32_t> Ground::Lit() const {
    const Rgb sun = recipe.Color("sun"), sky = recipe.Color("sky"), air = recipe.Color("air");
    const float haze = recipe.Number("haze");
    const Field sunlight = Sunlight(), surroundings = Blurred(height, kHollowRadius);
    std::vector<Rgb> light = glow;
    if (std::any_of(glow.begin(), glow.end(), [](Rgb own) { return own != Rgb(0); })) {
        for (int channel = 0; channel < 3; ++channel) {
            Field bloom(kPixels);
            for (int i = 0; i < kPixels; ++i) bloom[i] = glow[i][channel];
            bloom = Blurred(std::move(bloom), kBloomRadius);
            for (int i = 0; i < kPixels; ++i)
                light[i][channel] = glm::mix(glow[i][channel], bloom[i], 0.35f) * 1.15f;
        }
    }

    std::vector<std::uint32_t> pixels(kPixels);
    for (int i = 0; i < kPixels; ++i) {
        const int x = i % kWidth, y = i / kWidth;
        const glm::vec3 normal =
            glm::normalize(glm::vec3(height[IndexOf(x - 1, y)] - height[IndexOf(x + 1, y)],
                                     height[IndexOf(x, y - 1)] - height[IndexOf(x, y + 1)], 2));
        // Dividing by the sun's own height makes level ground exactly 1; slopes turned towards the
        // sun go up to about 1.45.
        const float facing = std::max(glm::dot(normal, kToSun), 0.0f) / kToSun.z;
        // Darkens only pixels below their blurred surroundings, and by 0.35 at most, which is
        // reached 10 below.
        const float openness = 1 - std::clamp((surroundings[i] - height[i]) * kHollowDarkness, 0.0f, 0.35f);
        const Rgb lit = color[i] * (sky + sun * facing * sunlight[i]) * openness + light[i];
        const glm::uvec4 bytes(
            glm::clamp(glm::vec4(glm::mix(lit, air, haze), opacity[i]), 0.0f, 1.0f) * 255.0f + 0.5f);
        // Colours are stored unweighted by opacity, which travels in the top byte alone.
        pixels[i] = bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
    }
    return pixels;
}

}  // namespace qm::terrain
