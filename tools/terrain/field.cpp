/*
 * Makes tiles of numbers that repeat without a seam: noise, warped and blurred copies, shifted
 * levels and mosaics. Noise sums octaves and then standardizes them, and both Warped and Crack
 * draw two such fields as sideways and downward pushes. Reads past an edge are wrapped, which
 * keeps the edges matching. The caller's dice move on with each draw, so adding or reordering
 * draws changes whatever is drawn afterwards.
 */
#include "field.h"

#include <array>

namespace qm::terrain {
namespace {

// Only whole cells close up at the tile's edge, so the count is rounded: 864 pixels at size 100
// give 9 cells, each 96 wide.
int CellsAcross(int length, float size) {
    return std::max(1, static_cast<int>(std::lround(length / size)));
}

// Where a row or column of pixels lies in a lattice that wraps.
struct LatticeStep {
    int low, high;
    float offset, weight;
};

std::vector<LatticeStep> LatticeSteps(int length, int cells, float shift) {
    std::vector<LatticeStep> steps;
    for (int i = 0; i < length; ++i) {
        const float position = static_cast<float>(i) * cells / length + shift, t = glm::fract(position);
        // The shift lies from 0 to 1, so the cast rounds down, and cell can reach cells itself,
        // hence the modulo on both neighbours.
        const int cell = static_cast<int>(position);
        // The weight is flat at both ends, which hides the joins between cells; at t = 0.5 it is
        // 0.125 * 4 = 0.5.
        steps.push_back({cell % cells, (cell + 1) % cells, t, t * t * t * (t * (t * 6 - 15) + 10)});
    }
    return steps;
}

void AddOctave(Field& field, Dice& dice, Vec2 size, float strength, bool ridged) {
    const int across = CellsAcross(kWidth, size.x), down = CellsAcross(kHeight, size.y);
    std::vector<Vec2> gradients(across * down);
    for (Vec2& gradient : gradients) {
        const float angle = dice.Between(0, kTau);
        gradient = {std::cos(angle), std::sin(angle)};
    }
    const auto columns = LatticeSteps(kWidth, across, dice.Between(0, 1));
    float* out = field.data();
    std::vector<Vec2> lines(across);  // along a row, each lattice column contributes slope * x + constant
    for (const LatticeStep& row : LatticeSteps(kHeight, down, dice.Between(0, 1))) {
        for (int cell = 0; cell < across; ++cell) {
            const Vec2 above = gradients[row.low * across + cell],
                       below = gradients[row.high * across + cell];
            // Blending down the cell once per row leaves the inner loop only straight lines to
            // evaluate. The lower corners lie one cell further on, hence offset - 1.
            lines[cell] = glm::mix(above * Vec2(1, row.offset), below * Vec2(1, row.offset - 1), row.weight);
        }
        for (const auto& [low, high, offset, weight] : columns) {
            const float left = lines[low].x * offset + lines[low].y;
            const float value = left + (lines[high].x * (offset - 1) + lines[high].y - left) * weight;
            *out++ += strength * (ridged ? -std::abs(value) : value);
        }
    }
}

// Needs a field that varies, since its deviation is a divisor.
void Standardize(Field& field) {
    double sum = 0, squares = 0;
    for (const float value : field) {
        sum += value;
        squares += value * value;
    }
    const double mean = sum / kPixels;
    const auto scale = static_cast<float>(1 / std::sqrt(squares / kPixels - mean * mean));
    for (float& value : field) value = (value - static_cast<float>(mean)) * scale;
}

float Sample(const Field& field, Vec2 point) {
    // Floor also suits negative points: x = -0.25 gives corner -1 and t.x = 0.75, so column 863
    // counts a quarter and column 0 three quarters.
    const Vec2 corner = glm::floor(point), t = point - corner;
    const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
    return glm::mix(glm::mix(field[IndexOf(x, y)], field[IndexOf(x + 1, y)], t.x),
                    glm::mix(field[IndexOf(x, y + 1)], field[IndexOf(x + 1, y + 1)], t.x), t.y);
}

// Slides a running sum along the rows, then down the columns, so a larger radius adds little work.
Field BoxBlurred(const Field& field, int radius) {
    const float share = 1.0f / static_cast<float>(2 * radius + 1);
    Field across(kPixels), result(kPixels);
    for (int y = 0; y < kHeight; ++y) {
        const float* row = &field[y * kWidth];
        float sum = 0;
        for (int x = -radius; x <= radius; ++x) sum += row[Wrap(x, kWidth)];
        for (int x = 0; x < kWidth; ++x) {
            across[y * kWidth + x] = sum * share;
            sum += row[Wrap(x + radius + 1, kWidth)] - row[Wrap(x - radius, kWidth)];
        }
    }
    std::array<float, kWidth> sums{};
    for (int y = -radius; y <= radius; ++y) {
        for (int x = 0; x < kWidth; ++x) sums[x] += across[IndexOf(x, y)];
    }
    for (int y = 0; y < kHeight; ++y) {
        const float *entering = &across[IndexOf(0, y + radius + 1)],
                    *leaving = &across[IndexOf(0, y - radius)];
        for (int x = 0; x < kWidth; ++x) {
            result[y * kWidth + x] = sums[x] * share;
            sums[x] += entering[x] - leaving[x];
        }
    }
    return result;
}

}  // namespace

Field Noise(Dice& dice, NoiseShape shape) {
    constexpr float kShrink = 0.48f;  // not a half, so that the lattices do not line up
    Field field(kPixels);
    Vec2 size(shape.size, shape.size * shape.stretch);
    float strength = 1;
    for (int octave = 0; octave < shape.octaves; ++octave) {
        AddOctave(field, dice, size, strength, shape.ridged);
        size *= kShrink;
        strength *= shape.roughness;
    }
    Standardize(field);
    return field;
}

Field Warped(const Field& field, Dice& dice, NoiseShape shape, float distance) {
    // Pushes have a deviation of 1, so distance is the typical shift in pixels on each axis: a
    // push of 1.5 at distance 20 reads 30 pixels away.
    const Field pushX = Noise(dice, shape), pushY = Noise(dice, shape);
    Field result(kPixels);
    for (int i = 0; i < kPixels; ++i)
        result[i] = Sample(field, PointOf(i) + Vec2(pushX[i], pushY[i]) * distance);
    return result;
}

// Two box passes weigh neighbours in a triangle, 1 2 3 2 1 over 9 for radius 1, and so reach twice
// the radius.
Field Blurred(Field field, int radius) {
    return BoxBlurred(BoxBlurred(field, radius), radius);
}

void Flood(Field& field, float share) {
    // Shares no factor with the width of 864, so the samples spread over all columns.
    constexpr int kStride = 97;
    std::vector<float> samples;
    for (int i = 0; i < kPixels; i += kStride) samples.push_back(field[i]);
    // The sample at this rank becomes the new zero. The share must lie from 0 to 1 to stay in
    // range; 0.3 picks index 12569 of 17957 samples.
    const auto level =
        samples.begin() + static_cast<int>((1 - share) * static_cast<float>(samples.size() - 1));
    std::nth_element(samples.begin(), level, samples.end());
    for (float& value : field) value -= *level;
}

Plates Crack(Dice& dice, float size, float wobble) {
    const glm::ivec2 cells(CellsAcross(kWidth, size), CellsAcross(kHeight, size));
    const Vec2 cellSize = Vec2(kWidth, kHeight) / Vec2(cells);
    std::vector<glm::vec3> seeds(cells.x * cells.y);  // a place within the cell, and the tone
    // Keeping 0.1 away from the cell's sides leaves neighbouring seeds at least 0.2 of a cell
    // apart, so the division by apart below never meets zero.
    for (glm::vec3& seed : seeds)
        seed = {dice.Between(0.1f, 0.9f), dice.Between(0.1f, 0.9f), dice.Between(0, 1)};
    const NoiseShape shape{.size = size * 0.8f, .octaves = 4};
    const Field pushX = Noise(dice, shape), pushY = Noise(dice, shape);

    Plates plates{Field(kPixels), Field(kPixels)};
    std::array<glm::vec3, 9> near{};
    glm::ivec2 known(-kWidth);
    for (int i = 0; i < kPixels; ++i) {
        const Vec2 point = PointOf(i) + Vec2(pushX[i], pushY[i]) * wobble;
        if (const glm::ivec2 home(glm::floor(point / cellSize)); home != known) {
            known = home;
            for (int n = 0; n < 9; ++n) {
                const glm::ivec2 cell = home + glm::ivec2(n % 3 - 1, n / 3 - 1);
                // The cell is wrapped to look up its seed but not to place it, so distances stay
                // right across the tile's edge.
                const glm::vec3 seed = seeds[Wrap(cell.y, cells.y) * cells.x + Wrap(cell.x, cells.x)];
                near[n] = {(Vec2(cell) + Vec2(seed)) * cellSize, seed.z};
            }
        }
        const auto squaredDistance = [&](Vec2 seed) { return glm::dot(seed - point, seed - point); };
        const glm::vec3& own = *std::min_element(near.begin(), near.end(), [&](Vec2 a, Vec2 b) {
            return squaredDistance(a) < squaredDistance(b);
        });
        float edge = size;
        for (const glm::vec3& other : near) {
            if (&other == &own) continue;
            const float apart = glm::distance(Vec2(own), Vec2(other));
            // Measures to the line midway between two seeds. With own at 0, other at 10 and the
            // point at 3, (49 - 9) / 20 = 2, and the joint is at 5.
            edge = std::min(edge, (squaredDistance(other) - squaredDistance(own)) / (2 * apart));
        }
        plates.edge[i] = edge;
        plates.tone[i] = own.z;
    }
    return plates;
}

}  // namespace qm::terrain
