/*
 * Answers questions about wall-clock time by asking the clock of the current Platform, and turns
 * date text into the same scale of milliseconds.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <string>

#include "platform/platform.h"
#include "platform/wall_clock.h"

namespace qm::Clock {

double LocalNow() {
    return UtcNow() + UtcOffset();
}

double UtcNow() {
    return Platform::Current().clock->UtcNow();
}

double UtcOffset() {
    return Platform::Current().clock->UtcOffset();
}

double DeviceLocalNow() {
    return Platform::Current().clock->DeviceLocalNow();
}

void Advance(double seconds) {
    Platform::Current().clock->Advance(seconds);
}

std::optional<double> Parse(std::string_view dateAndTime) {
    const std::string text(dateAndTime);
    std::tm parts{};
    // strptime returns null on a mismatch and otherwise the first character it did not read, so
    // one comparison with the end rejects both bad text and a trailing remainder.
    if (strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts) != text.c_str() + text.size())
        return std::nullopt;
    const int day = parts.tm_mday;
    const std::chrono::seconds sinceEpoch(timegm(&parts));
    if (parts.tm_mday != day) return std::nullopt;  // timegm has turned 30 February into March.
    return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

}  // namespace qm::Clock
