/*
 * Runs an engine with a platform that can be ended and begun again inside one test. The options
 * outlive each run: EndRun stores the present time in them and BeginRun builds from them, so a
 * change made between the two counts for the next run.
 */
#include "support/platform_test.h"

#include <cstdlib>

namespace qm {
namespace {

std::filesystem::path MakeUniqueFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillmere-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so `pattern` is the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) Fail("cannot create {}", pattern);
    return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeUniqueFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

PlatformTest::PlatformTest()
    : options{.startTime = Clock::Parse("2026-03-02 12:00:00"), .locale = "en_US"}, platform(options) {}

PlatformTest::~PlatformTest() {
    if (!formerZone) return;
    if (*formerZone) {
        setenv("TZ", (*formerZone)->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

void PlatformTest::UseTimeZone(const char* zone, std::optional<double> localStart) {
    // Only the first call stores the zone, so that a second change of zone still restores the one
    // from before the test.
    if (!formerZone) {
        const char* set = std::getenv("TZ");
        formerZone.emplace(set ? std::optional<std::string>(set) : std::nullopt);
    }
    EndRun();
    // This has to follow EndRun, which overwrites the start time with the old run's clock.
    if (localStart) options.startTime = localStart;
    setenv("TZ", zone, 1);
    BeginRun();
}

void PlatformTest::UseDataFolder() {
    EndRun();
    options.dataDir = dataFolder.emplace().path;
    BeginRun();
}

void PlatformTest::Restart() {
    EndRun();
    BeginRun();
}

void PlatformTest::EndRun() {
    // The clock is read while the platform still exists; after an earlier EndRun the stored time
    // is kept.
    if (platform) options.startTime = Clock::LocalNow();
    EngineTest::TearDown();
    platform.reset();
    engine.reset();
}

void PlatformTest::BeginRun() {
    engine.emplace(TestEngineOptions());
    platform.emplace(options);
}

}  // namespace qm
