#include "platform/wall_clock.h"

#include <cmath>
#include <ctime>

#include "engine/base/time.h"

namespace qm {
namespace {

constexpr double kSecond = 1000;
constexpr double kNanosecond = 1e-6;

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * kSecond +
           std::floor(static_cast<double>(now.tv_nsec) * kNanosecond);
}

// Nobody can set this clock, and it runs on while the machine sleeps.
double Uptime() {
    return Read(CLOCK_BOOTTIME);
}

double ZoneOffsetAt(double utc) {
    tzset();
    const auto seconds = static_cast<std::time_t>(utc / kSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<double>(local.tm_gmtoff) * kSecond;
}

}  // namespace

WallClock::WallClock(bool simulated, std::optional<double> localStart)
    : simulated(simulated), uptimeAtStart(Uptime()) {
    utcStart = localStart ? *localStart - ZoneOffsetAt(*localStart) : Read(CLOCK_REALTIME);
    utcOffset = ZoneOffsetAt(utcStart);
    // Near a change to or from summer time, the first guess at the offset can be the wrong one.
    if (localStart) utcStart = *localStart - utcOffset;
}

double WallClock::UtcNow() const {
    const double elapsed =
        simulated ? static_cast<double>(frames) * kSecond / Time::kFramesPerSecond : Uptime() - uptimeAtStart;
    return std::floor(utcStart + elapsed + skipped);
}

double WallClock::DeviceLocalNow() const {
    if (simulated) return UtcNow() + utcOffset;
    const double utc = Read(CLOCK_REALTIME);
    return utc + ZoneOffsetAt(utc);
}

void WallClock::Advance(double seconds) {
    skipped += seconds * kSecond;
}

}  // namespace qm
