#pragma once

#include <cstdint>
#include <optional>

namespace qm {

// The clock behind `Clock::`. It reads the device's time once, then counts on from there: by the machine's
// uptime or, when simulated, by frames.
class WallClock {
public:
    WallClock(bool simulated, std::optional<double> localStart);

    double UtcNow() const;
    double UtcOffset() const { return utcOffset; }
    double DeviceLocalNow() const;

    void CountFrame() { ++frames; }
    void Advance(double seconds);

private:
    bool simulated;
    double utcOffset = 0;
    double utcStart = 0;
    double uptimeAtStart;
    double skipped = 0;
    std::int64_t frames = 0;
};

}  // namespace qm
