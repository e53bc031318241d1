#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/prefs.h"
#include "support/engine_test.h"

namespace qm {

// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path path;
};

// An engine with a platform: an empty store in memory, English, and a simulated clock that starts at noon on
// Monday 2 March 2026.
class PlatformTest : public EngineTest {
protected:
    PlatformTest();
    ~PlatformTest() override;

    // Begins a new run that saves to a temporary folder, so that there is something to restart from.
    void UseDataFolder();
    // Ends this run and begins the next, with `options` and from the present time.
    void Restart();
    // The two halves of Restart, for a test that has something to do in between.
    void EndRun();
    void BeginRun();
    // Begins a new run in a time zone such as "EAST-9", nine hours ahead of UTC, from `localStart` or from
    // the present local time; the test's end restores the zone that was set before.
    void UseTimeZone(const char* zone, std::optional<double> localStart = {});

    PlatformOptions options;
    std::optional<TemporaryFolder> dataFolder;
    std::optional<Platform> platform;

private:
    // The zone before UseTimeZone, itself empty when none was set.
    std::optional<std::optional<std::string>> formerZone;
};

}  // namespace qm
