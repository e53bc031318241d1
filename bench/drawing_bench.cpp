/*
 * Measures the parts of showing a frame separately: listing what is to be drawn, rendering it to
 * pixels, laying out a changing text, and running a frame with no drawing. Each benchmark makes
 * its own engine and fills its scene before the timed loop, so neither loading nor building is
 * counted. The sprite benchmarks share one sky and the screen benchmarks one gallery, so the
 * results within a pair concern the same content.
 */
#include <benchmark/benchmark.h>

#include "app/application.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/render_queue.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/tiled_sprite.h"
#include "engine/text/text_layout.h"

namespace qm {
namespace {

// Ground, clouds and a screenful of bullets.
void FillTheSky(int bullets) {
    // At 6 by 10, each layer covers the whole area over which the bullets are strewn, 5.6 by 10.
    for (const char* picture : {"terrain/Ocean1/tile", "terrain/CloudsLow/tile"}) {
        const auto layer = Node::Create("Layer")->Add<TiledSprite>();
        layer->ShowPicture(picture);
        layer->size = {6, 10};
    }
    for (int i = 0; i < bullets; ++i) {
        const auto sprite = Node::Create("Bullet")->Add<Sprite>();
        sprite->ShowPicture("engine/fx/dot");
        // Every other one is additive, so both ways of blending are measured.
        sprite->additive = i % 2 == 0;
        sprite->node->SetPosition({Random::Float(-2.8f, 2.8f), Random::Float(-5, 5)});
    }
}

void ListSprites(benchmark::State& state) {
    const Engine engine(LocateContent());
    FillTheSky(2000);
    DrawList list;
    for (auto _ : state) DrawFrame(list);
}
BENCHMARK(ListSprites)->Unit(benchmark::kMillisecond);

// The whole way to pixels, and back into memory.
void RenderSprites(benchmark::State& state) {
    const Engine engine(LocateContent());
    FillTheSky(2000);
    // An untimed first capture takes the cost of whatever is made on first drawing.
    CaptureScreen();
    for (auto _ : state) CaptureScreen();
}
// Wall time, because work done outside this thread would not show in its processor time.
BENCHMARK(RenderSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

void ListRunningScore(benchmark::State& state) {
    const Engine engine(LocateContent());
    DrawList list;
    int score = 0;
    for (auto _ : state) {
        list.Clear();
        // The score rises each time, so no text repeats and a finished layout cannot simply be
        // used again.
        DrawText(list, {}, {{0, 0}, {600, 100}}, fmt::format("{:09}", ++score), {}, {.outline = 4});
    }
}
BENCHMARK(ListRunningScore)->Unit(benchmark::kMicrosecond);

// A whole frame without drawing, under a full screen on which nothing changes.
void RunIdleScreen(benchmark::State& state) {
    Engine engine(LocateContent());
    Instantiate(Resources::Require("ui/Gallery"));
    for (auto _ : state) engine.RunFrame();
}
BENCHMARK(RunIdleScreen)->Unit(benchmark::kMicrosecond);

void ListScreen(benchmark::State& state) {
    const Engine engine(LocateContent());
    Instantiate(Resources::Require("ui/Gallery"));
    DrawList list;
    for (auto _ : state) DrawFrame(list);
}
BENCHMARK(ListScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
