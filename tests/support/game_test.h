#pragma once

#include "app/connections.h"
#include "playtest/driver.h"
#include "support/platform_test.h"

namespace qm {

// The whole game with its layers connected, but no scene loaded yet. `Play` takes the driver's commands.
class GameTest : public PlatformTest, private Driver::Host {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ConnectLayers();
    }

    // Raises, which fails the test, at the first line that fails.
    void Play(std::string_view script) { driver.Play(script); }

    Driver driver{*this};

private:
    Engine& Running() override { return *engine; }
    void Restart() override { Fail("only a journey can restart the game"); }
};

}  // namespace qm
