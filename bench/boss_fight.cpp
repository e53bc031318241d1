// The busiest fight of the game, played through by the autopilot on the real game: a fully levelled plane
// against the world boss, whose guns fill the screen. Every frame is timed from the start of its simulation
// to the end of its draw list, on the processor time of this thread, so that a loaded machine shows what the
// game costs rather than how often it was put aside. The budget: under 2 ms at the 99th percentile, and no
// single frame far above that when something is seen for the first time.

#include <benchmark/benchmark.h>
#include <time.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/application.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_queue.h"
#include "engine/render/screen.h"
#include "platform/clock.h"
#include "playtest/driver.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr double kLongestFight = 300;
// A frame beyond this is named, so that it can be looked at alone: BOSS_FIGHT_PROBE=N valgrind
// --tool=callgrind --collect-atstart=no build/bench --benchmark_filter=BossFight counts frame N only.
constexpr double kStall = 0.002;

// From the home tab into the world boss's arena, with the strongest plane that a player can have. The fight ends
// in its results, whoever falls.
constexpr const char* kToTheArena = R"(
set plane_level_0 int 19
set plane_evolve_tier_0 int 19
set ticket_world_boss int 1
include steps/to_menu.play
press ModesTabButton
press WorldBossButton
press StartFight
until scene WorldBoss
autopilot on
)";

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One run of the game on a folder of its own, thrown away at the end.
class Run : public Driver::Host {
public:
    Run() {
        std::string pattern = fs::temp_directory_path() / "quillmere-bench-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a folder like {}", pattern);
        folder = pattern;
        ApplicationOptions options;
        options.platform.dataDir = folder;
        options.platform.locale = "en_US.UTF-8";
        options.platform.startTime = Clock::Parse("2026-03-02 12:00:00");
        application.emplace(options);
        Screen::SetOutputSize({540, 960});
    }
    ~Run() override {
        application->engine.Shutdown();
        application.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    Engine& Running() override {
        if (!std::exchange(started, true)) application->Start();
        return application->engine;
    }
    void Restart() override { Fail("the benchmark plays one run"); }

private:
    fs::path folder;
    std::optional<Application> application;
    bool started = false;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void BossFight(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        Driver driver(run);
        driver.Play(kToTheArena);

        Engine& engine = run.Running();
        DrawList list;
        std::vector<double> frames;
        const char* probeFrame = std::getenv("BOSS_FIGHT_PROBE");
        const int probe = probeFrame != nullptr ? std::atoi(probeFrame) : -1;
        const auto over = [] { return static_cast<bool>(Scenes::FindByName("EndPanel")); };
        for (int left = RoundToInt(kLongestFight * Time::kFramesPerSecond); left > 0 && !over(); --left) {
            const double start = ThreadSeconds();
            const bool probed = Count(frames) == probe;
            if (probed) CALLGRIND_TOGGLE_COLLECT;
            engine.RunFrame([&] { DrawFrame(list); });
            if (probed) CALLGRIND_TOGGLE_COLLECT;
            frames.push_back(ThreadSeconds() - start);
        }
        for (int i = 0; i < Count(frames); ++i) {
            if (frames[i] > kStall) fmt::print(stderr, "BossFight: frame {} took {:.2f} ms\n", i, frames[i] * 1e3);
        }
        state.SetIterationTime(Percentile(frames, 0.99));
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["median_ms"] = Percentile(frames, 0.5) * 1e3;
        state.counters["p99_ms"] = Percentile(frames, 0.99) * 1e3;
        state.counters["worst_ms"] = Percentile(frames, 1) * 1e3;
        if (!over()) state.SkipWithError("the fight did not end");
        if (Errors::Count() > 0) state.SkipWithError("the engine caught errors");
    }
}
BENCHMARK(BossFight)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
