/*
 * Lays out ground that people have shaped: farmland, a highway, a city, a harbour and decks in the
 * sky. Plots cuts a site into rectangles, which are then filled with fields, quays, buildings or
 * parks in colours drawn from the recipe. Later shapes cover earlier ones, so the work goes from
 * the bottom up: base surface, then roads or decks, then what stands on them. Heights are
 * absolute, and `base` is the level that a building stands on. The helpers share the one dice in
 * Ground, so a draw that is added, dropped or moved changes what comes after it.
 */
#include "kinds.h"

namespace qm::terrain {
namespace {

using glm::mix;

constexpr Block kWholeTile{{kWidth / 2, kHeight / 2}, {kWidth, kHeight}};

// Cuts a block across its longer side, again and again, until no plot is longer than `largest`.
std::vector<Block> Plots(Dice& dice, Block block, float largest) {
    const int axis = block.size.x > block.size.y ? 0 : 1;
    // A side is cut only when it exceeds `largest`, so a piece can be as short as about a third of
    // that limit: with a limit of 36, a side of 37 may split into 13 and 24. `largest` has to stay
    // well above 1, because a cut through a side of about 1 can round to 0 and leave the other
    // piece as long as before.
    if (block.size[axis] <= largest) return {block};
    const float cut = std::round(block.size[axis] * dice.Between(0.35f, 0.65f));
    // Both pieces inherit the uncut side and the corner. Callers that cut up a rounded deck
    // therefore pass a block rebuilt from its center and size, or each plot would be rounded as
    // well.
    Block first = block, second = block;
    first.size[axis] = cut;
    second.size[axis] -= cut;
    // Each center moves by half of what its piece has lost. A side of 100 around 50, cut at 40,
    // gives 40 around 20 and 60 around 70, which meet at 40 without gap or overlap.
    first.center[axis] -= second.size[axis] / 2;
    second.center[axis] += cut / 2;
    // The first piece is divided to the end before the second draws a number, so the order of
    // these two calls is part of the layout.
    std::vector<Block> plots = Plots(dice, first, largest);
    for (const Block& plot : Plots(dice, second, largest)) plots.push_back(plot);
    return plots;
}

Rgb Pick(Ground& ground, const char* key) {
    return ground.recipe.Colors(key)(ground.dice.Between(0, 1));
}

Vec2 PointIn(Dice& dice, Block block) {
    return block.center + block.size * Vec2(dice.Between(-0.5f, 0.5f), dice.Between(-0.5f, 0.5f));
}

// Stains everything a little, so that no surface looks machine-flat.
void Weather(Ground& ground) {
    const Field stains = ground.Noise({90, 6, 0.75f});
    // A factor changes brightness and keeps the hue: a stain of 2 brightens by 7%. Whatever is
    // painted after this call stays unstained, so it comes last.
    for (int i = 0; i < kPixels; ++i) ground.color[i] *= 1 + stains[i] * 0.035f;
}

void House(Ground& ground, Block plot, float base) {
    ground.Build(plot, Pick(ground, "roofs"), base + ground.dice.Between(5, 9), 0.6f);
}

// Only the centers of the trees are kept inside the plot. Crowns can hang over its edge, so the
// plot needs a margin where that matters.
void Grove(Ground& ground, Block plot, int trees) {
    for (int tree = 0; tree < trees; ++tree) {
        ground.Mound(PointIn(ground.dice, plot), ground.dice.Between(3, 5.5f), Pick(ground, "trees"));
    }
}

void Tank(Ground& ground, Block plot, float base) {
    const Block drum = Block::Disc(plot.center, std::min(plot.size.x, plot.size.y) / 2);
    const Rgb paint = Pick(ground, "roofs");
    ground.Build(drum, paint * 1.15f, base + 14);
    ground.Build(drum.Inset(2.5f), paint, base + 12, 0.35f);
    // The lid adds the slope of the roof below it, 0.35 times the drum's corner, and so stays on
    // top however wide the tank is. A corner of 10 puts it at base + 18.5, one of 20 at base + 22.
    ground.Build(Block::Disc(plot.center, 3), paint * 0.7f, base + 15 + drum.corner * 0.35f);
}

// A flat roof with a parapet, and on it another storey, a saw-tooth roof or machinery.
void Tower(Ground& ground, Block plot, float base) {
    Dice& dice = ground.dice;
    const Rgb paint = Pick(ground, "roofs");
    const float top = base + dice.Between(7, 26);
    // The parapet is the rim left over from a full slab that is 1.5 higher than the roof. The slab
    // has to come first, since the inset roof then cuts its middle down to `top`.
    ground.Build(plot, paint * 1.2f, top + 1.5f);
    ground.Build(plot.Inset(2), paint, top);
    const Block roof = plot.Inset(6);
    // The next storey starts 3 below this roof but rises at least 7, so its roof ends up at least
    // 4 higher and clears the parapet. Each storey is inset further, which ends the recursion once
    // the roof is 26 or less across. Returning here leaves machinery and lamps to the topmost
    // storey.
    if (std::min(roof.size.x, roof.size.y) > 26 && dice.Chance(0.45f))
        return Tower(ground, plot.Inset(8), top - 3);
    if (dice.Chance(0.3f)) {
        // Ridges 5 deep repeat every 7. A roof 40 deep gets six, centered from -17 to 18; the last
        // one runs half a pixel past `roof`, which the inset of 6 leaves room for.
        for (float y = 3 - roof.size.y / 2; y < roof.size.y / 2; y += 7) {
            ground.Build({roof.center + Vec2(0, y), {roof.size.x, 5}}, paint * 0.9f, top + 0.5f, 0.7f);
        }
    } else {
        for (int unit = dice.Below(4) + 1; unit > 0; --unit) {
            const Block machine{PointIn(dice, roof.Inset(3)), {dice.Between(4, 10), dice.Between(4, 10)}, 1};
            ground.Build(machine, paint * dice.Between(0.7f, 1.3f), top + 3);
        }
    }
    if (dice.Chance(0.5f)) return;
    const Rgb light = Pick(ground, "lamps") * 0.6f;
    // The lamps stand 3 apart with a size of 3.5, so that they read as one lit strip along a
    // single side of the tower.
    for (float x = -roof.size.x / 2; x < roof.size.x / 2; x += 3) {
        ground.Lamp(plot.center + Vec2(x, plot.size.y / 2 - 3), 3.5f, light);
    }
}

// Fills a level site with buildings and small parks.
void Quarter(Ground& ground, Block site, float base) {
    const float houses = ground.recipe.Number("houses"), parks = ground.recipe.Number("parks");
    for (const Block& plot : Plots(ground.dice, site, ground.dice.Between(50, 95))) {
        // The chances apply in turn, so `houses` is a share of what the parks leave. With parks at
        // 0.2 and houses at 0.5, 20% of the plots become parks, 40% houses, about 7% tanks and 33%
        // towers. Parks are only painted and take the level of the site, which must therefore
        // already lie at `base`.
        if (ground.dice.Chance(parks)) {
            ground.Paint(plot.Inset(2), Pick(ground, "land"));
            Grove(ground, plot.Inset(7), 12);
        } else if (ground.dice.Chance(houses)) {
            for (const Block& lot : Plots(ground.dice, plot.Inset(1), 36))
                House(ground, lot.Inset(1.5f), base);
        } else {
            (ground.dice.Chance(0.18f) ? Tank : Tower)(ground, plot.Inset(3), base);
        }
    }
}

// Works for lines along either axis only, because a dash is an upright rectangle: a horizontal
// line gives dashes of 11.4 by 1.4. The ends must differ, as the length is a divisor. Dashes start
// half a step in, so the pattern runs on across the seam when the length is a multiple of 24.
void Dashes(Ground& ground, Vec2 from, Vec2 to, Rgb paint) {
    const float length = glm::distance(from, to);
    const Vec2 along = (to - from) / length;
    for (float at = 12; at < length; at += 24)
        ground.Paint({from + along * at, glm::abs(along) * 10.0f + 1.4f}, paint, 0.55f);
}

void Crop(Ground& ground, Block field) {
    const Rgb paint = Pick(ground, "crops");
    ground.Paint(field, paint);
    const int axis = ground.dice.Below(2);
    const float spacing = ground.dice.Between(5, 10), contrast = ground.dice.Between(0.1f, 0.55f);
    const Block sown = field.Inset(4);
    // Furrows step along `axis` and keep the full length of the other side. Each is about a third
    // of the spacing wide, so a spacing of 8 gives furrows of 2.8 with 5.2 of plain crop between
    // them.
    for (float offset = 1 - sown.size[axis] / 2; offset < sown.size[axis] / 2; offset += spacing) {
        Block furrow{sown.center, sown.size};
        furrow.center[axis] += offset;
        furrow.size[axis] = spacing * 0.35f;
        ground.Paint(furrow, paint * 0.72f, contrast);
    }
}

void Hedge(Ground& ground, Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // Steps of 2 to 7 against crowns of 3 to 5.5 make some trees merge and leave gaps between
    // others. A hedge of no length never enters the loop, so the division by `length` is not
    // reached.
    for (float at = 0; at < length; at += ground.dice.Between(2, 7)) {
        Grove(ground, {mix(from, to, at / length), {4, 4}}, 1);
    }
}

// Bends the straight lines of everything laid out so far.
void Bend(Ground& ground, float distance) {
    const auto bent = [&](const Field& field) {
        // Every plane is warped with a fresh copy of the same dice. Height, red, green and blue
        // thus shift alike, and colours stay on the things they belong to. Glow and opacity are
        // not bent. The ground's own dice do not advance here.
        Dice same = ground.dice;
        return Warped(field, same, {520, 2, 0.3f}, distance);
    };
    ground.height = bent(ground.height);
    for (int channel = 0; channel < 3; ++channel) {
        Field plane(kPixels);
        for (int i = 0; i < kPixels; ++i) plane[i] = ground.color[i][channel];
        plane = bent(plane);
        for (int i = 0; i < kPixels; ++i) ground.color[i][channel] = plane[i];
    }
}

void Vehicle(Ground& ground, Vec2 place, float base) {
    // The long side always runs down the tile, so vehicles suit roads in that direction only.
    const Vec2 size(8, ground.dice.Chance(0.25f) ? 32 : 15);
    const Rgb paint = Pick(ground, "roofs");
    ground.Build({place, size, 2}, paint, base + 3);
    ground.Paint({place - Vec2(0, size.y * 0.25f), {6, 2.5f}}, paint * 0.4f);
}

// `top` is the floor inside the rim, and the rim stands 2 above it. Buildings on the deck take the
// same `top` as their base.
void Platform(Ground& ground, Block deck, float top) {
    const Rgb paving = ground.recipe.Color("paving");
    ground.Build(deck, paving * 1.2f, top + 2);
    ground.Build(deck.Inset(3), paving, top);
}

}  // namespace

void Farmland(Ground& ground) {
    // One pixel of overlap on each side keeps the track colour from thinning out at the border of
    // the tile. The fields are inset, so this colour stays visible between them as paths.
    ground.Paint(kWholeTile.Inset(-1), ground.recipe.Color("track"));
    const std::vector<Block> fields = Plots(ground.dice, kWholeTile, ground.recipe.Number("size"));
    std::vector<Block> woods;
    for (const Block& field : fields) {
        if (ground.dice.Chance(0.7f)) {
            Crop(ground, field.Inset(2));
            continue;
        }
        ground.Paint(field.Inset(2), Pick(ground, "land"));
        if (ground.dice.Chance(0.5f)) {
            // Woods are only noted here and planted after the hedges. Of all fields about 70% are
            // crops, 15% woods and 15% farmsteads.
            woods.push_back(field);
            continue;
        }
        const Block yard{PointIn(ground.dice, field.Inset(40)), {66, 58}, 8};
        ground.Paint(yard, ground.recipe.Color("track"), 0.8f);
        for (const Block& lot : Plots(ground.dice, {yard.center, yard.size}, 42)) {
            if (ground.dice.Chance(0.7f)) House(ground, lot.Inset(5), 0);
        }
    }
    for (const Block& field : fields) {
        // A field hedges only its two low sides, because the other two are the low sides of its
        // neighbours. Hedging all four would double every boundary.
        const Vec2 corner = field.center - field.size / 2.0f + 4.0f;
        if (ground.dice.Chance(0.6f)) Hedge(ground, corner, corner + Vec2(field.size.x, 0));
        if (ground.dice.Chance(0.6f)) Hedge(ground, corner, corner + Vec2(0, field.size.y));
    }
    Field wooded(kPixels);
    for (const Block& wood : woods) {
        // Trees thin out from 18 pixels inside the wood to 2 from its edge. Fields do not overlap,
        // so the sum never mixes two woods.
        for (int i = 0; i < kPixels; ++i) wooded[i] += Ease(2, 18, wood.Depth(PointOf(i)));
    }
    ground.Scatter(50000, 6.5f, ground.recipe.Colors("trees"), [&](int i) { return wooded[i]; });
    Bend(ground, 15);
    const Field hills = ground.Noise({330, 3, 0.35f});
    // Houses were built from level 0, so the hills are added afterwards and lift houses, trees and
    // soil together.
    for (int i = 0; i < kPixels; ++i) ground.height[i] += hills[i] * 6;
    Weather(ground);
}

void Highway(Ground& ground) {
    // Half the road is 9 + 3 * 30 + 8 = 107 pixels.
    constexpr float kMiddle = kWidth / 2, kLane = 30, kMedian = 9, kHalfRoad = kMedian + 3 * kLane + 8;
    const Recipe& recipe = ground.recipe;
    const Rgb asphalt = recipe.Color("street"), marking = recipe.Color("marking");
    const auto strip = [](float x, float width) { return Block{{x, kHeight / 2}, {width, kHeight + 2}}; };
    const Field patches = ground.Noise({150, 7, 0.6f}), hills = ground.Noise({200, 6, 0.5f, true});
    const Ramp& land = recipe.Colors("land");
    Field wild(kPixels);
    for (int i = 0; i < kPixels; ++i) {
        // Stays 0 up to 117 pixels from the middle and reaches 1 at 277. It scales both relief and
        // trees, which keeps the verge flat and open.
        wild[i] = Ease(kHalfRoad + 10, kHalfRoad + 170, std::abs(PointOf(i).x - kMiddle));
        ground.Cover(i, land(0.45f + patches[i] * 0.18f), (hills[i] + 1) * recipe.Number("relief") * wild[i]);
    }
    ground.Scatter(
        50000, recipe.Number("treeSize"), recipe.Colors("trees"), [&, woods = recipe.Number("woods")](int i) {
            // A higher `woods` shifts the threshold: at 0.5 dense woods need patches below -0.5,
            // at 0.75 below 0.5 is enough. The 0.02 adds lone trees elsewhere.
            return Ease(0, 0.1f, wild[i]) * (Ease(0.2f, -0.5f, patches[i] + 2 - 4 * woods) + 0.02f);
        });

    ground.Paint(strip(kMiddle, 2 * kHalfRoad + 16), recipe.Color("paving"), 0.6f);
    ground.Build(strip(kMiddle, 2 * kHalfRoad), asphalt, 1);
    ground.Build(strip(kMiddle, 7), recipe.Color("paving"), 4, 0.5f);
    for (const float side : {-1.0f, 1.0f}) {
        // Four lines bound three lanes on each side: solid at 0 and 3, dashed at 1 and 2. The last
        // pass draws its line only, as no lane lies beyond it.
        for (int lane = 0; lane <= 3; ++lane) {
            const float x = kMiddle + side * (kMedian + lane * kLane);
            if (lane % 3 == 0) ground.Paint(strip(x, 2), marking, 0.6f);
            if (lane % 3 != 0) Dashes(ground, {x, 0}, {x, kHeight}, marking);
            if (lane == 3) continue;
            for (const float wheel : {10.0f, 20.0f})
                ground.Paint(strip(x + side * wheel, 5), asphalt * 0.8f, 0.4f);
            for (int car = 0; car < 3; ++car)
                Vehicle(ground, {x + side * kLane / 2, ground.dice.Between(0, kHeight)}, 1);
        }
    }
    for (const float y : {kHeight * 0.2f, kHeight * 0.72f}) {
        for (const float side : {-1.0f, 1.0f}) {
            // The estates sit diagonally across the crossing road. They begin 25 pixels from its
            // middle, where the road itself takes up 23, and 155 from the highway's middle, which
            // takes up 107.
            const Block estate{{kMiddle + side * 250, y + side * 100}, {190, 150}, 6};
            Platform(ground, estate, 9);
            Quarter(ground, {estate.center, estate.size - 16.0f}, 9);
        }
        // Built after the vehicles, so that the bridge at 17 covers those that pass beneath it
        // with roofs at 4. The 7 pixels of extra width become its two railings.
        ground.Build({{kMiddle, y}, {kWidth + 2, 46}}, recipe.Color("paving"), 19);
        ground.Build({{kMiddle, y}, {kWidth + 2, 39}}, asphalt * 1.1f, 17);
        Dashes(ground, {0, y}, {kWidth, y}, marking);
    }
    Weather(ground);
}

void City(Ground& ground) {
    const Rgb marking = ground.recipe.Color("marking");
    ground.Paint(kWholeTile.Inset(-1), ground.recipe.Color("street"));
    for (const Block& block : Plots(ground.dice, kWholeTile, ground.recipe.Number("size"))) {
        // The cuts between blocks are the middle lines of the streets. Each block marks its two
        // low sides, and its neighbours mark the others.
        const Vec2 corner = block.center - block.size / 2.0f;
        Dashes(ground, corner, corner + Vec2(block.size.x, 0), marking);
        Dashes(ground, corner, corner + Vec2(0, block.size.y), marking);
        // Taking 28 off the size leaves 14 pixels of street on each side, or 28 between two
        // blocks. The buildings start further in, which leaves a pavement.
        ground.Build({block.center, block.size - 28.0f, 7}, ground.recipe.Color("paving"), 1.5f);
        Quarter(ground, block.Inset(18), 1.5f);
        Vehicle(ground, corner + Vec2(7, ground.dice.Between(30, block.size.y - 30)), 0);
        const Rgb light = Pick(ground, "lamps") * 0.5f;
        for (float y = 24; y < block.size.y - 20; y += 48) ground.Lamp(corner + Vec2(9, y), 19, light);
        for (float x = 24; x < block.size.x - 20; x += 48) ground.Lamp(corner + Vec2(x, 9), 19, light);
    }
    Weather(ground);
}

// Quarters that stand in the water, joined by bridges.
void Harbour(Ground& ground) {
    std::vector<Block> quays;
    Field shore(kPixels, -3);
    for (const Block& block : Plots(ground.dice, kWholeTile, ground.recipe.Number("size"))) {
        const bool inFairway = std::abs(block.center.x - kWidth / 2) < 130;
        if (ground.dice.Chance(inFairway ? 0.75f : 0.1f)) continue;
        quays.push_back({block.center, block.size - 40.0f, 14});
        for (int i = 0; i < kPixels; ++i)
            shore[i] = std::max(shore[i], quays.back().Depth(PointOf(i)) / 40 - 0.3f);
    }
    Water(ground, Blurred(shore, 5));
    for (const Block& quay : quays) {
        const Rgb planks = ground.recipe.Color("paving");
        // A bridge reaches 42 pixels past its quay: the 40 of water up to a neighbour straight
        // across, and 2 beneath that deck. Every bridge is laid before the first deck, because it
        // also runs right through the middle of its own quay.
        ground.Build({quay.center, {quay.size.x + 84, 13}}, planks * 0.9f, 5);
        ground.Build({quay.center, {13, quay.size.y + 84}}, planks * 0.9f, 5);
    }
    for (const Block& quay : quays) {
        Platform(ground, quay, 6);
        Quarter(ground, {quay.center, quay.size - 20.0f}, 6);
    }
    Weather(ground);
}

// Round decks that float over a sea of cloud.
void SkyCity(Ground& ground) {
    constexpr int kDecks = 6;  // even, so that they alternate across the seam too
    constexpr float kAltitude = 62;
    const Ramp& vapour = ground.recipe.Colors("cloud");
    const Field banks = ground.Noise({380, 4});
    const Field billows = Blurred(Warped(ground.Noise({170, 5, 0.5f, true}), ground.dice, {60, 3}, 4), 2);
    for (int i = 0; i < kPixels; ++i) {
        const float body = banks[i] - billows[i] * 0.45f;
        ground.Cover(i, vapour(0.5f + body * 0.2f), (banks[i] * 5 - billows[i] * 5) * Ease(-2, 0.5f, body));
    }
    for (int n = 0; n < kDecks; ++n) {
        const float side = n % 2 == 0 ? -1 : 1, radius = ground.dice.Between(95, 140);
        const Vec2 center(kWidth / 2 + side * ground.dice.Between(190, 280), (n + 0.5f) * kHeight / kDecks);
        // One pad lies toward the near side of the tile and one further down, each on its own axis
        // from the center. The walkway's size therefore comes out as the distance plus 16 one way
        // and 16 the other.
        const Vec2 pads[] = {center - Vec2(side * (radius + 75), 0), center + Vec2(0, radius + 85)};
        for (const Vec2 pad : pads) {
            Platform(ground, {(center + pad) / 2.0f, glm::abs(pad - center) + 16.0f}, kAltitude - 3);
            Platform(ground, Block::Disc(pad, 36), kAltitude);
            // Starting 8 below the pad leaves the drum's rim only 6 above it, so the tank looks
            // sunk into the deck.
            Tank(ground, {pad, {46, 46}}, kAltitude - 8);
        }
        Platform(ground, Block::Disc(center, radius), kAltitude);
        ground.Paint(Block::Disc(center, radius - 12), Pick(ground, "land"));
        // Steps of 5 degrees, with a lamp on every fourth, give 18 lamps.
        for (int step = 0; step < 72; ++step) {
            const Vec2 outward(std::cos(step * kTau / 72), std::sin(step * kTau / 72));
            if (step % 4 == 0) ground.Lamp(center + outward * (radius - 7), 7, Pick(ground, "lamps"));
            if (ground.dice.Chance(0.7f)) Grove(ground, {center + outward * (radius - 22), {10, 10}}, 1);
        }
        // The square comes after the ring of trees and covers those that its corners reach.
        const Block plaza{center, Vec2(radius * 1.3f), 12};
        Platform(ground, plaza, kAltitude + 1);
        Quarter(ground, {center, plaza.size - 10.0f}, kAltitude + 1);
    }
}

}  // namespace qm::terrain
