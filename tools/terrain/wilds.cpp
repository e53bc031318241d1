/*
 * Paints natural ground: seas, coasts, ice, mountains, rivers, lava, deserts, canyons, gas and
 * clouds. Most kinds build one signed field in which zero is the shoreline, positive values are
 * land and negative ones depth. Water then paints the whole tile from that field, and the land is
 * laid over it with an opacity that fades in just above zero, so both must get matching fields and
 * water must come first. Coastline and Meander supply such fields, and Sideways biases several of
 * them toward the sides. Dunes and Lava cover the tile without water, Nebula writes only glow, and
 * Clouds also sets opacity.
 */
#include "kinds.h"

namespace qm::terrain {
namespace {

using glm::mix;

// 0 down the middle of the tile and 1 at its sides. Busy things keep to the sides, away from the fight.
float Sideways(int i) {
    // A quarter of the way across it gives 0.5. One full wave spans the tile, so the left and
    // right edges agree at the seam.
    return 0.5f + 0.5f * std::cos(kTau * PointOf(i).x / kWidth);
}

Field Coastline(Ground& ground) {
    const float size = ground.recipe.Number("size");
    Field land = Warped(ground.Noise({size, 7, 0.5f}), ground.dice, {size * 0.6f, 2}, size * 0.05f);
    // The bias has to go in before Flood, which fits the finished field to `cover`. Added later,
    // it would move the shoreline again.
    for (int i = 0; i < kPixels; ++i) land[i] += 0.8f * Sideways(i);
    Flood(land, ground.recipe.Number("cover"));
    return land;
}

// The distance from a line that winds down the tile.
Field Meander(Ground& ground, float swing, float raggedness) {
    const float phase = ground.dice.Between(0, kTau);
    const Field ragged = ground.Noise({170, 6, 0.5f});
    Field distance(kPixels);
    for (int i = 0; i < kPixels; ++i) {
        // `turn` makes one full circle down the tile, and the sines use whole multiples of it, so
        // the line leaves the bottom where it enters at the top. With both waves at their peak it
        // strays 1.45 times `swing` from the middle, or 188 pixels for a swing of 130.
        const float turn = kTau * PointOf(i).y / kHeight;
        const float middle = kWidth / 2 + swing * (std::sin(2 * turn + phase) + 0.45f * std::sin(3 * turn));
        const float across = std::abs(PointOf(i).x - middle);
        // Takes the shorter way around the tile. On one 1000 wide, a pixel at 980 is 50 from a
        // line at 30, not 950. The ragged part can push the result below zero near the line, so it
        // is not a pure distance.
        distance[i] = std::min(across, kWidth - across) + ragged[i] * raggedness;
    }
    return distance;
}

// Raises beaches, hills and woods wherever `land` is above zero.
void DryLand(Ground& ground, const Field& land) {
    const Recipe& recipe = ground.recipe;
    const Ramp &soil = recipe.Colors("land"), &beach = recipe.Colors("beach");
    const float relief = recipe.Number("relief"), woods = recipe.Number("woods");
    const Field crags = ground.Noise({130, 6, 0.5f, true}), patches = ground.Noise({110, 6, 0.62f});
    for (int i = 0; i < kPixels; ++i) {
        // Leaves the water painted earlier untouched.
        if (land[i] <= 0) continue;
        const float inland = Ease(0.08f, 1.1f, land[i]);
        // Hills build up with distance from the shore. With crags at 0, land of 1.1 gives 2.2 +
        // 0.55 = 2.75, which `relief` then turns into height.
        const float rise = inland * (2.2f + crags[i] * 0.6f) + land[i] * 0.5f;
        const Rgb green = soil(rise * 0.2f + 0.15f + patches[i] * 0.11f);
        // The beach runs through its whole ramp by land of about 0.083, just where the green
        // begins to take over. The patches shift that border so that it does not trace the
        // shoreline exactly.
        const Rgb paint = mix(beach(land[i] * 12), green, Ease(0.08f, 0.15f, land[i] + patches[i] * 0.025f));
        ground.Cover(i, paint, rise * relief, Ease(0, 0.02f, land[i]));
    }
    ground.Scatter(70000, recipe.Number("treeSize"), recipe.Colors("trees"), [&](int i) {
        // `woods` moves the threshold by 4 times its value: at 0.5 the noise counts as it is, at
        // 0.75 it counts as 1 lower and far more ground is wooded. The small extra term in the
        // result adds lone trees, and the first factor keeps them all off the beach.
        const float thicket = Ease(0.2f, -0.5f, patches[i] + crags[i] * 0.5f + 2 - 4 * woods);
        return Ease(0.15f, 0.3f, land[i]) * (thicket + 0.015f * woods);
    });
}

}  // namespace

// Expects `land` to be zero at the shore and negative in the water. Positive values are painted as
// the shallowest water, which callers cover afterwards.
void Water(Ground& ground, const Field& land) {
    const Ramp& water = ground.recipe.Colors("water");
    const Rgb foam = ground.recipe.Color("foam");
    const float chop = ground.recipe.Number("waves");
    const Field swell = Warped(ground.Noise({52, 3, 0.55f, true, 0.36f}), ground.dice, {70, 2}, 4);
    const Field wind = ground.Noise({260, 3}), bed = ground.Noise({36, 4, 0.65f});
    for (int i = 0; i < kPixels; ++i) {
        // Falls from 1 at the shore to 0.18 at a land value of -1. On the ramp that is 0.98 and
        // 0.24, before the wind shifts it.
        const float shallow = std::exp(std::min(land[i], 0.0f) * 1.7f);
        Rgb paint = water(shallow * 0.9f + 0.08f + wind[i] * 0.03f);
        // Dark patches of the sea bed show only at middling depth, at full strength from about
        // -0.21 to -0.47. They fade out in the deep and right at the shore.
        paint *=
            1 - 0.2f * Ease(0.3f, 1.1f, bed[i]) * Ease(0.2f, 0.45f, shallow) * Ease(0.95f, 0.7f, shallow);
        const float rough = chop * (1 + wind[i] * 0.3f);
        const float crest = Ease(1.15f, 1.9f, swell[i]) * 0.17f * rough;
        // Breakers form a broken line around -0.13, no wider than 0.035 to either side, while surf
        // hugs the shore itself from about -0.06.
        const float breakers = Ease(0.035f, 0, std::abs(land[i] + 0.13f)) * Ease(0.3f, -0.8f, bed[i]) * 0.3f;
        const float surf = Ease(-0.06f, 0, land[i] + bed[i] * 0.012f) * 0.55f;
        // Foam at the shore stops growing once `waves` passes 1, but crests and swell go on. With
        // `waves` at 0 there is no foam and the water lies flat.
        ground.Cover(i, mix(paint, foam, std::max(crest, (breakers + surf) * std::min(chop, 1.0f))),
                     swell[i] * 0.3f * rough);
    }
}

void Islands(Ground& ground) {
    const Field land = Coastline(ground);
    Water(ground, land);
    DryLand(ground, land);
}

// Rings of sand and coral: what is left of islands that have sunk.
void Reefs(Ground& ground) {
    Field land = Coastline(ground);
    const Field gaps = ground.Noise({120, 5, 0.55f});
    for (int i = 0; i < kPixels; ++i) {
        // Folds the land over at its old shoreline, which becomes the highest line. Outside it the
        // sea bed is kept, slightly steeper; inside it the ground sinks again, and tanh levels the
        // lagoon off at -0.6.
        const float rim = land[i] < 0 ? land[i] * 1.1f : -0.6f * std::tanh(land[i] * 2.2f);
        // The 0.06 lifts only a narrow band around the fold above water. The noise then cuts it
        // into separate pieces: below about -0.43 it sinks even the top of the rim.
        land[i] = rim + 0.06f + gaps[i] * 0.14f;
    }
    Water(ground, land);
    DryLand(ground, land);
}

void PackIce(Ground& ground) {
    const Field pack = Coastline(ground), drifts = ground.Noise({90, 6, 0.5f, true, 0.5f});
    const Plates floes = Crack(ground.dice, 150, 4), brash = Crack(ground.dice, 34, 1.5f);
    Field ice(kPixels), depth(kPixels);
    for (int i = 0; i < kPixels; ++i) {
        // Above zero is floe. At a pack of -1 the margin is 28 plus the plate's tone, so only the
        // core of a plate remains. At a pack of 1 the second limit holds and the margin is -2,
        // which closes even the cracks into one sheet.
        const float floe = floes.edge[i] - std::max(-6 - pack[i] * 34 + floes.tone[i] * 10, -1.0f - pack[i]);
        const float crumb = brash.edge[i] - 2 - brash.tone[i] * 20 + std::min(pack[i] + 0.5f, 0.0f) * 9;
        // Small ice fills the open water between floes. The -floe - 3 keeps it at least 3 clear of
        // them, so that it never fuses with their edges.
        ice[i] = std::max(floe, std::min(crumb, -floe - 3));
        // Stays between -0.2 at the ice and -1.46 in open water. Even the top value is below the
        // bands where Water draws breakers and surf, so floes get no foam like a coast.
        depth[i] = std::clamp(ice[i], -9.0f, 0.0f) * 0.14f - 0.2f;
    }
    Water(ground, Blurred(depth, 2));
    const Ramp& snow = ground.recipe.Colors("ice");
    for (int i = 0; i < kPixels; ++i) {
        const float thick = Ease(0, 30, ice[i]), shelf = Ease(0.4f, 2, pack[i]);
        // Loose edges stand 3 to 5 high. Only thick ice deep in the pack gains the 16 of the shelf
        // and its stronger drifts.
        const float top =
            3 + 2 * Ease(0, 4, ice[i]) + drifts[i] * thick * (1.1f + 4 * shelf) + shelf * 16 * thick;
        const Rgb paint = snow(0.25f + thick * 0.3f + floes.tone[i] * 0.2f + drifts[i] * 0.07f);
        ground.Cover(i, paint, top, Ease(-0.7f, 0.7f, ice[i]));
    }
}

void Mountains(Ground& ground) {
    const Recipe& recipe = ground.recipe;
    Field land = Warped(ground.Noise({420, 7, 0.43f, true}), ground.dice, {300, 2}, 9);
    for (int i = 0; i < kPixels; ++i) land[i] += 1.3f * Sideways(i);
    Flood(land, recipe.Number("cover"));
    Water(ground, land);
    const Ramp &slopes = recipe.Colors("land"), &rock = recipe.Colors("rock");
    const Field grain = ground.Noise({40, 4, 0.65f}), stands = ground.Noise({130, 2});
    // Steepness is measured on a blurred copy, or the finest noise would count as cliffs. Height
    // still uses the sharp field.
    const Field smooth = Blurred(land, 2);
    const float relief = recipe.Number("relief");
    for (int i = 0; i < kPixels; ++i) {
        const float level = std::max(land[i], 0.0f), high = Ease(0.3f, 2.2f, level);
        const Vec2 at = PointOf(i);
        const float steep =
            glm::length(Vec2(smooth[IndexOf(at + Vec2(1, 0))], smooth[IndexOf(at + Vec2(0, 1))]) - smooth[i]);
        // Rock needs height as well as steepness. A slope of 0.04 is bare where `high` is 1, but
        // at 0.5 it counts as 0.02 and stays green.
        const float bare = Ease(0.022f, 0.034f, steep * high + grain[i] * 0.005f);
        const Rgb paint = mix(slopes(level / 3.5f + grain[i] * 0.03f), rock(0.5f + grain[i] * 0.2f), bare);
        // Foothills get about a third of the relief and peaks all of it, so mountains rise more
        // steeply toward the top.
        ground.Cover(i, paint, level * relief * (0.35f + 0.65f * high), Ease(0, 0.02f, land[i]));
    }
    ground.Scatter(50000, recipe.Number("treeSize"), recipe.Colors("trees"), [&](int i) {
        // The second factor is the tree line: trees thin out from 1.1 and end at 1.6.
        return Ease(0.1f, 0.2f, land[i]) * Ease(1.6f, 1.1f, land[i]) *
               Ease(0, 0.5f, stands[i] + grain[i] * 0.3f);
    });
}

void River(Ground& ground) {
    Field land = Meander(ground, 130, ground.recipe.Number("ragged"));
    const float halfWidth = ground.recipe.Number("width") / 2, marsh = ground.recipe.Number("marsh");
    const Field pools = ground.Noise({190, 6, 0.5f});
    for (int i = 0; i < kPixels; ++i) {
        // Negative in the channel, zero at the bank, and held below 1 by tanh: 110 pixels beyond
        // the bank it is 0.76. `marsh` flattens this profile by up to half and adds pools, so
        // water breaks into the land and land into the river.
        land[i] = std::tanh((land[i] - halfWidth) / 110) * (1 - marsh * 0.5f) + pools[i] * marsh * 0.55f;
    }
    Water(ground, land);
    DryLand(ground, land);
}

// A dark crust that breaks into plates where the melt beneath it is close.
void Lava(Ground& ground) {
    const Ramp &rock = ground.recipe.Colors("rock"), &melt = ground.recipe.Colors("lava");
    const float halfWidth = ground.recipe.Number("width") / 2, relief = ground.recipe.Number("relief");
    const Field shore = Meander(ground, 150, ground.recipe.Number("ragged"));
    const Field crags = ground.Noise({190, 7, 0.52f, true}), heat = ground.Noise({140, 4});
    const Field flow = Warped(ground.Noise({36, 3, 0.5f, true, 2}), ground.dice, {60, 2}, 7);
    const Plates plates = Crack(ground.dice, ground.recipe.Number("size"), 3.5f);
    for (int i = 0; i < kPixels; ++i) {
        const float inland = shore[i] - halfWidth;
        // The gap is how far the melt reaches in from the edge of a plate. Mid-channel it is 3 to
        // 29 depending on the plate's tone, if that runs from 0 to 1. Near the banks thin cracks
        // remain, and far inland it is -1, which closes the crust completely.
        const float gap = Ease(25, -55, inland) * (3 + plates.tone[i] * 26) +
                          Ease(170, 0, inland + heat[i] * 50) * 2.2f - 1;
        const float crust = plates.edge[i] - gap, hills = Ease(30, 300, inland);
        // Glow is set under solid crust too, so it relies on the Cover below to hide it there.
        ground.glow[i] = melt(0.42f + Ease(0, -14, crust) * 0.3f + flow[i] * 0.1f + heat[i] * 0.08f);
        const float top =
            Ease(0, 7, crust) * 4 * (1 - hills) + crags[i] * (2 + hills * relief) + hills * relief * 3;
        // Cover gets the same height, so a half-opaque edge of crust blends with this value and
        // not with whatever was there before.
        ground.height[i] = top;
        ground.Cover(
            i, rock(0.35f + crags[i] * 0.13f + (plates.tone[i] - 0.5f) * 0.25f * (1 - hills) + hills * 0.2f),
            top, Ease(-1, 1, crust));
        // Added after the crust is laid, so that light spills up to 9 pixels onto the plates. The
        // second factor leaves closed cracks dark.
        ground.glow[i] += melt(0.3f) * (0.35f * Ease(9, 0, crust) * Ease(-0.8f, 4, gap));
    }
}

void Dunes(Ground& ground) {
    const Recipe& recipe = ground.recipe;
    const Ramp &sand = recipe.Colors("sand"), &rock = recipe.Colors("rock");
    const Field outcrop = Coastline(ground), bend = ground.Noise({340, 3, 0.36f}),
                bulk = ground.Noise({210, 2});
    const Field crags = ground.Noise({80, 5, 0.55f, true}), grain = ground.Noise({30, 4, 0.9f});
    for (int i = 0; i < kPixels; ++i) {
        const Vec2 at = PointOf(i) / Vec2(kWidth, kHeight);
        // The factors 12 and 2 are whole numbers, so the dunes line up across both seams. The same
        // holds for the 15 and 20 of the ripples.
        const float wave = at.y * 12 + at.x * 2 + bend[i] * 0.3f, phase = glm::fract(wave);
        // A long windward side, a sharp crest and a short slip face.
        const float profile = phase < 0.7f ? phase / 0.7f : (1 - phase) / 0.3f;
        const float dune = profile * profile * (1.6f - 0.6f * profile) * Ease(-2.2f, 1.2f, bulk[i]);
        // Ripples belong to the windward side. They start from nothing in the trough, fade from
        // 0.6 and are gone by 0.8, on the slip face.
        const float ripple = std::sin(kTau * (wave * 15 + at.x * 20) + grain[i] * 1.1f) * 0.14f *
                             Ease(0.8f, 0.6f, phase) * Ease(0, 0.1f, phase);
        // Dunes sink away as they near an outcrop, so rock rises from level sand.
        const float top = dune * 30 * Ease(0.2f, -0.7f, outcrop[i]) + ripple;
        ground.Cover(i, sand(0.3f + dune * 0.5f + bend[i] * 0.07f + grain[i] * 0.025f), top);
        const float stone = outcrop[i] + crags[i] * 0.08f;
        ground.Cover(i, rock(0.3f + stone * 0.4f + crags[i] * 0.1f),
                     Ease(0, 0.3f, stone) * (13 + crags[i] * 2.5f) + std::max(stone, 0.0f) * 16,
                     Ease(0, 0.05f, stone));
    }
    ground.Scatter(5000, 4, rock, [&](int i) { return Ease(0.45f, 0, std::abs(outcrop[i] + 0.15f)) * 0.5f; });
    ground.Scatter(4000, 3.5f, recipe.Colors("trees"), [&](int i) { return Ease(-1, -2, bulk[i]) * 0.5f; });
}

void Canyon(Ground& ground) {
    constexpr float kTerraces = 5;
    const Recipe& recipe = ground.recipe;
    const Field river = Meander(ground, 140, 7), mesas = ground.Noise({330, 7, 0.42f});
    const Field gullies = ground.Noise({50, 4, 0.55f, true}), grain = ground.Noise({70, 6, 0.75f});
    Field bank(kPixels);
    // Counted in steps of 45 pixels from the water's edge, where it is 0.
    for (int i = 0; i < kPixels; ++i) bank[i] = (river[i] - recipe.Number("width") / 2) / 45;
    Water(ground, bank);
    const Ramp &strata = recipe.Colors("rock"), &tops = recipe.Colors("land");
    for (int i = 0; i < kPixels; ++i) {
        const float rise =
            std::max(bank[i] * 0.075f + (mesas[i] * 0.2f + gullies[i] * 0.009f) * Ease(0, 3, bank[i]), 0.0f) *
            kTerraces;
        const float step = glm::fract(rise), cliff = Ease(0.72f, 0.95f, step);
        // Turns a smooth rise into flat treads and steep cliffs. A rise of 1.5 gives 1.075 and one
        // of 1.95 gives 1.985; at the end of a step both parts add up to 1, so it joins the next
        // without a jump.
        const float level = std::floor(rise) + cliff * 0.7f + step * step * 0.3f;
        const Rgb stone = strata(level / kTerraces + grain[i] * 0.03f) * (1 + 0.05f * std::sin(level * 30));
        // Soil gathers on the treads and is gone before the cliff starts at 0.72.
        const float soil = Ease(0.65f, 0.4f, step) * Ease(-0.8f, 1, grain[i]) * 0.7f;
        ground.Cover(i, mix(stone, tops(level / kTerraces), soil), level * 19 + grain[i] * 0.45f,
                     Ease(0, 0.05f, bank[i]));
    }
    ground.Scatter(30000, recipe.Number("treeSize"), recipe.Colors("trees"), [&](int i) {
        return Ease(0.1f, 0.3f, bank[i]) *
               (Ease(1.3f, 0.4f, bank[i]) * 0.6f + Ease(0.8f, 2, grain[i]) * recipe.Number("woods"));
    });
}

void Nebula(Ground& ground) {
    const Ramp& gas = ground.recipe.Colors("gas");
    const Field veils = Warped(ground.Noise({300, 7, 0.56f, false, 1.8f}), ground.dice, {260, 3}, 36);
    const Field streaks = ground.Noise({14, 2, 0.5f, false, 45});
    for (int i = 0; i < kPixels; ++i) {
        // This assigns the glow, so it has to run before the stars add theirs.
        ground.glow[i] =
            gas(0.3f + veils[i] * 0.16f + Sideways(i) * (0.14f + Ease(0.8f, 2.6f, streaks[i]) * 0.25f));
    }
    for (int star = 0; star < 1100; ++star) {
        // The fifth power makes large stars rare: a draw of 0.5 gives 0.03 and one of 0.9 gives
        // 0.59.
        const float size = std::pow(ground.dice.Between(0, 1), 5.0f);
        ground.Lamp(ground.dice.Point(), 2.5f + 4 * size, Rgb(0.7f, 0.8f, 1) * (0.45f + size * 0.6f));
    }
}

// A see-through layer for above the ground.
void Clouds(Ground& ground) {
    const Ramp& vapour = ground.recipe.Colors("cloud");
    const float density = ground.recipe.Number("density");
    Field mass = Warped(ground.Noise({ground.recipe.Number("size"), 7, 0.52f}), ground.dice, {150, 3}, 9);
    for (int i = 0; i < kPixels; ++i) mass[i] += 0.7f * Sideways(i);
    Flood(mass, ground.recipe.Number("cover"));
    // The blurred copy shapes the height, while colour and opacity keep the sharp field and its
    // wisps.
    const Field body = Blurred(mass, 3);
    for (int i = 0; i < kPixels; ++i) {
        ground.Cover(i, vapour(mass[i]), std::max(body[i], 0.0f) * 16);
        // Starts slightly below zero, so that edges fade out softly, and never exceeds `density`.
        ground.opacity[i] = Ease(-0.15f, 1.4f, mass[i]) * density;
    }
}

}  // namespace qm::terrain
