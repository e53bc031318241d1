#include "app/frame_log.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace std::chrono_literals;

TEST(FrameLog, SaysOnceASecondHowManyDrawingsWereMadeAndHowManyFramesCameLate) {
    const FrameLog::Clock::time_point start{};
    FrameLog log(start, start);
    // 58 drawings on time, then one that had three frames due, and the slowest one.
    for (int i = 1; i <= 58; ++i) {
        EXPECT_EQ(log.Add({.simulation = 0.001}, start + i * 16ms, "Menu"), std::nullopt);
    }
    // The slowest names the sheets that it waited for, which a faster one does not displace.
    EXPECT_EQ(log.Add({.due = 3, .simulation = 0.002, .drawing = 0.003, .textures = 0.0025, .texturesMade = 2,
                       .presenting = 0.030, .waitedFor = {"text", "enemies/drake", "text"}},
                      start + 990ms, "WorldBoss"),
              std::nullopt);
    EXPECT_EQ(log.Add({.texturesMade = 1, .presenting = 0.004, .waitedFor = {"engine/fx"}}, start + 1010ms,
                      "WorldBoss"),
              "frames: 60 drawn in 1.01 s, 2 late, in WorldBoss; 1.6 ms a drawing, 3 textures made, slowest 35.0 ms "
              "(simulation 2.0, drawing 3.0 with 2.5 on textures, presenting 30.0); waited for enemies/drake, "
              "text x2");

    // Each line counts from the one before, and a pause starts the count again.
    EXPECT_EQ(log.Add({}, start + 1500ms, "WorldBoss"), std::nullopt);
    log.Restart(start + 5000ms);
    EXPECT_EQ(log.Add({}, start + 5500ms, "WorldBoss"), std::nullopt);
    EXPECT_EQ(log.Add({.drawing = 0.001}, start + 6000ms, ""),
              "frames: 2 drawn in 1.00 s, 0 late, in no scene; 0.5 ms a drawing, 0 textures made, slowest 1.0 ms "
              "(simulation 0.0, drawing 1.0 with 0.0 on textures, presenting 0.0)");
}

TEST(FrameLog, SaysWhenEachSceneWasFirstDrawnAndWhatThatDrawingTook) {
    const FrameLog::Clock::time_point launched{};
    FrameLog log(launched, launched + 500ms);
    const FrameLog::Turn first{.simulation = 0.010, .drawing = 0.080, .textures = 0.075, .presenting = 0.005,
                               .waitedFor = {"ui/splash"}};
    EXPECT_EQ(log.Arrival(first, launched + 1250ms, "Splash"),
              "scene: Splash drawn 1.25 s after the start, in 95.0 ms (simulation 10.0, drawing 80.0 with 75.0 on "
              "textures); waited for ui/splash");
    EXPECT_EQ(log.Arrival({}, launched + 1300ms, "Splash"), std::nullopt);
    // A pause between two scenes forgets neither the start nor the scene shown.
    log.Restart(launched + 2s);
    EXPECT_EQ(log.Arrival({}, launched + 2100ms, "Splash"), std::nullopt);
    EXPECT_NE(log.Arrival({}, launched + 3s, "Menu"), std::nullopt);
}

TEST(FrameLog, OpensWithWhenTheGameWasLaunchedAndWhatItsStartTook) {
    const FrameLog::Clock::time_point launched{12345ms};
    const FrameLog log(launched, launched);
    EXPECT_EQ(log.StartLine(launched + 6ms, launched + 156ms, launched + 190ms),
              "start: launched at 12.345 s on the monotonic clock; engine 0.006 s, window 0.150 s, first scene "
              "0.034 s");
}

}  // namespace
}  // namespace qm
