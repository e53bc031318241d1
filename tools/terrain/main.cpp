// Paints the grounds that battles fly over.
//
//     paint_terrain RECIPES OUT_DIR [NAME...]
//
// Each becomes a sheet of one picture, "terrain/<name>/tile", in the form that tools/build_art.py writes.

#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "kinds.h"

namespace qm::terrain {
namespace {

// Save fills this border from the opposite edges, so that smoothed drawing at the tile's edge
// finds the pixels of its next repeat.
constexpr int kGutter = 8;
constexpr int kSheetWidth = kWidth + 2 * kGutter, kSheetHeight = kHeight + 2 * kGutter;
// The same 3 to 7 shape as the tile, so one pixel covers 4/3 units both ways; changing the tile's
// proportions means changing these too.
constexpr int kUnitsWide = 1152, kUnitsHigh = 2688;  // 6 by 14 world units
constexpr int kJpegQuality = 93;
constexpr unsigned kMaxWorkers = 4;

// Recipes choose their painter by these names, so a new kind needs an entry here besides its
// declaration.
const std::map<std::string, void (*)(Ground&)> kKinds = {
    {"islands", Islands}, {"reefs", Reefs},     {"packIce", PackIce},   {"mountains", Mountains},
    {"river", River},     {"lava", Lava},       {"dunes", Dunes},       {"canyon", Canyon},
    {"nebula", Nebula},   {"clouds", Clouds},   {"farmland", Farmland}, {"highway", Highway},
    {"city", City},       {"harbour", Harbour}, {"skyCity", SkyCity},
};

// Whether the tile's half, drawn back up at twice its size, shows it as the tile itself does: within a level
// of 255 on the whole and a few at the worst, colours weighed by their opacity. Clouds are soft enough; a
// ground's edges and lights are not. A window shows such a sheet from its half at any size, in a quarter of
// the memory.
bool HalfShowsIt(const std::vector<std::uint32_t>& tile) {
    // The first bounds the root mean square of the error, the second the largest single error in
    // any channel.
    constexpr double kMostOnTheWhole = 1, kMostAnywhere = 12;
    constexpr int kHalfWidth = kWidth / 2, kHalfHeight = kHeight / 2;
    static_assert(kWidth % 2 == 0 && kHeight % 2 == 0, "the half of a tile repeats as the tile does");
    // Weighs blue, green and red (c = 0, 1, 2) by alpha, so colours hidden in clear pixels do not
    // count: white at alpha 51 gives 51.
    const auto channel = [&](int x, int y, int c) {
        const std::uint32_t pixel = tile[IndexOf(x, y)];
        const double alpha = (pixel >> 24) / 255.0;
        return c == 3 ? alpha * 255 : (pixel >> (8 * c) & 0xff) * alpha;
    };
    // Kept as doubles, so the averages are not rounded and the error measured is that of halving
    // alone.
    std::vector<double> half(static_cast<std::size_t>(kHalfWidth) * kHalfHeight * 4);
    const auto halfAt = [&](int x, int y, int c) -> double& {
        return half[(static_cast<std::size_t>(Wrap(y, kHalfHeight)) * kHalfWidth + Wrap(x, kHalfWidth)) * 4 + c];
    };
    for (int y = 0; y < kHalfHeight; ++y) {
        for (int x = 0; x < kHalfWidth; ++x) {
            for (int c = 0; c < 4; ++c) {
                halfAt(x, y, c) = (channel(2 * x, 2 * y, c) + channel(2 * x + 1, 2 * y, c) +
                                   channel(2 * x, 2 * y + 1, c) + channel(2 * x + 1, 2 * y + 1, c)) / 4;
            }
        }
    }
    double squares = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y) {
        // A pixel's centre lies a quarter of a half's pixel off the centres of the two nearest.
        const int top = y / 2 - (y % 2 == 0);
        // The share of the lower of the two rows. Row 6 takes a quarter of half row 2 and three
        // quarters of row 3; row 7 takes three quarters of row 3 and a quarter of row 4.
        const double down = y % 2 == 0 ? 0.75 : 0.25;
        for (int x = 0; x < kWidth; ++x) {
            // At x = 0 this is -1, which halfAt wraps to the last column, just as the drawn tile
            // repeats.
            const int left = x / 2 - (x % 2 == 0);
            const double across = x % 2 == 0 ? 0.75 : 0.25;
            for (int c = 0; c < 4; ++c) {
                const auto row = [&](int at) {
                    return halfAt(left, at, c) * (1 - across) + halfAt(left + 1, at, c) * across;
                };
                const double error = std::abs(row(top) * (1 - down) + row(top + 1) * down - channel(x, y, c));
                squares += error * error;
                worst = std::max(worst, error);
            }
        }
    }
    return std::sqrt(squares / (4.0 * kPixels)) <= kMostOnTheWhole && worst <= kMostAnywhere;
}

void Save(const std::vector<std::uint32_t>& tile, const std::filesystem::path& stem) {
    std::vector<std::uint32_t> sheet;
    for (int y = -kGutter; y < kHeight + kGutter; ++y) {
        for (int x = -kGutter; x < kWidth + kGutter; ++x) sheet.push_back(tile[IndexOf(x, y)]);
    }
    // The surface borrows the sheet's pixels rather than copying them, so the sheet must stay
    // alive and unresized until the image is saved.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(sheet.data(), kSheetWidth, kSheetHeight, 32, kSheetWidth * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    // JPEG has no alpha channel, so a single pixel below full opacity turns the whole sheet into a
    // PNG.
    const bool opaque =
        std::all_of(tile.begin(), tile.end(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    // The ending is appended, not replaced, so a dot in a recipe's name survives.
    const std::string format = opaque ? "jpg" : "png", file = stem.string() + "." + format;
    if (opaque ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality)
               : IMG_SavePNG(surface.get(), file.c_str())) {
        throw std::runtime_error(SDL_GetError());
    }
    // The box is centred on the origin: it starts at -576, -1344.
    const nlohmann::json picture = {{"region", {kGutter, kGutter, kWidth, kHeight}},
                                    {"box", {-kUnitsWide / 2, -kUnitsHigh / 2, kUnitsWide, kUnitsHigh}},
                                    {"slice", {0, 0, 0, 0}},
                                    {"tile", true}};
    nlohmann::json sheetIndex{{"width", kSheetWidth},
                              {"height", kSheetHeight},
                              {"format", format},
                              {"pictures", {{"tile", picture}}}};
    if (HalfShowsIt(tile)) sheetIndex["soft"] = true;
    std::ofstream index(stem.string() + ".json");
    index << sheetIndex;
    // Flushing here brings out a failed open or a full disk, which the stream's destructor would
    // swallow.
    if (!index.flush()) throw std::runtime_error("cannot write the index");
}

// Runs one recipe from modelling to files. Errors get the recipe's name put in front, since by the
// time PaintAll reports them nothing else tells which recipe failed.
void Paint(const Recipe& recipe, const std::filesystem::path& folder) {
    try {
        if (!kKinds.contains(recipe.kind)) throw std::runtime_error("there is no kind '" + recipe.kind + "'");
        Ground ground(recipe);
        kKinds.at(recipe.kind)(ground);
        Save(ground.Lit(), folder / recipe.name);
    } catch (const std::exception& error) {
        throw std::runtime_error(recipe.name + ": " + error.what());
    }
}

void PaintAll(const std::vector<Recipe>& recipes, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    // Workers draw the next index from this shared counter, so each recipe is painted once and a
    // slow one does not hold up the rest.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    // The hardware count may be reported as 0, which the clamp raises to one worker.
    while (workers.size() < std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers)) {
        // The workers hold references to this function's locals. That holds even when an error is
        // rethrown below, because the futures are destroyed before the counter and wait for their
        // threads.
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < recipes.size(); i = next++) Paint(recipes[i], folder);
        }));
    }
    // Rethrows a worker's error. That worker stopped at its failed recipe, while the others go on
    // through the list.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace
}  // namespace qm::terrain

// Returns 2 for wrong usage, 1 when reading or painting fails, and 0 otherwise.
int main(int argc, char** argv) {
    using namespace qm::terrain;
    if (argc < 3) {
        std::fputs("usage: paint_terrain RECIPES OUT_DIR [NAME...]\n", stderr);
        return 2;
    }
    try {
        std::vector<Recipe> recipes = ReadRecipes(argv[1]);
        // Without names all recipes stay. With names only the matches do, and a name that matches
        // nothing is passed over silently.
        std::erase_if(recipes, [&](const Recipe& recipe) {
            return argc > 3 && std::find(argv + 3, argv + argc, recipe.name) == argv + argc;
        });
        PaintAll(recipes, std::filesystem::path(argv[2]) / "art" / "terrain");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
}
