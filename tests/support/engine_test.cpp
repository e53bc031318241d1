/*
 * Gives each test a headless engine, runs it frame by frame and turns the errors that the engine
 * caught into test failures. Errors pile up during a run and are taken at its end, so a test that
 * provokes one must claim it before TearDown.
 */
#include "support/engine_test.h"

namespace qm {

EngineOptions TestEngineOptions(uint64_t seed) {
    // The folders are found beside the test binary, whatever the working directory is.
    const std::filesystem::path build = std::filesystem::canonical("/proc/self/exe").parent_path();
    return {.contentDir = build / "content", .assetsDir = build / "assets", .seed = seed, .headless = true};
}

EngineTest::EngineTest() : engine(std::in_place, TestEngineOptions()) {}

void EngineTest::TearDown() {
    // The engine is already gone when a fixture has ended its run and not begun another.
    if (engine) engine->Shutdown();
    EXPECT_THAT(Errors::Take(), testing::IsEmpty()) << "the engine caught errors";
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
}

void EngineTest::RunFor(double seconds) {
    RunFrames(RoundToInt(seconds * Time::kFramesPerSecond));
}

bool EngineTest::RunUntil(FunctionRef<bool()> condition, double timeout) {
    // The condition is tested before the first frame, so one that already holds runs no frames.
    for (const double end = Time::RealNow() + timeout; !condition(); RunFrames()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

Ref<Node> EngineTest::Spawn(std::string_view json, Ref<Node> parent) {
    Resources::Define("Spawned", json);
    return Instantiate(Resources::Require("Spawned"), parent);
}

void EngineTest::ExpectError(std::string_view text) {
    EXPECT_THAT(Errors::Take(), testing::Contains(testing::HasSubstr(std::string(text))));
}

}  // namespace qm
