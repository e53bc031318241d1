#include "app/frame_log.h"

#include <fmt/format.h>

#include <cstdlib>

namespace qm {

std::optional<FrameLog> FrameLog::FromEnvironment(Clock::time_point launched) {
    const char* wanted = std::getenv("QUILLMERE_FRAME_LOG");
    if (wanted == nullptr || *wanted == '\0') return std::nullopt;
    return FrameLog(launched, Clock::now());
}

std::optional<std::string> FrameLog::Add(const Turn& turn, Clock::time_point now, const std::string& scene) {
    ++drawn;
    late += turn.due - 1;
    texturesMade += turn.texturesMade;
    const double seconds = turn.simulation + turn.drawing + turn.presenting;
    busy += seconds;
    if (seconds > slowestSeconds) {
        slowest = turn;
        slowestSeconds = seconds;
    }
    const double elapsed = std::chrono::duration<double>(now - since).count();
    if (elapsed < 1) return std::nullopt;

    std::string line = fmt::format(
        "frames: {} drawn in {:.2f} s, {} late, in {}; {:.1f} ms a drawing, {} textures made, slowest {:.1f} ms "
        "(simulation {:.1f}, drawing {:.1f} with {:.1f} on textures, presenting {:.1f})",
        drawn, elapsed, late, scene.empty() ? "no scene" : scene, busy / drawn * 1e3, texturesMade,
        slowestSeconds * 1e3, slowest.simulation * 1e3, slowest.drawing * 1e3, slowest.textures * 1e3,
        slowest.presenting * 1e3);
    Restart(now);
    return line;
}

void FrameLog::Restart(Clock::time_point now) {
    FrameLog fresh(launched, now);
    fresh.shown = std::move(shown);
    *this = std::move(fresh);
}

std::optional<std::string> FrameLog::Arrival(const Turn& turn, Clock::time_point now, const std::string& scene) {
    if (scene == shown) return std::nullopt;
    shown = scene;
    return fmt::format("scene: {} drawn {:.2f} s after the start, in {:.1f} ms (simulation {:.1f}, drawing {:.1f} "
                       "with {:.1f} on textures)",
                       scene.empty() ? "no scene" : scene, std::chrono::duration<double>(now - launched).count(),
                       (turn.simulation + turn.drawing + turn.presenting) * 1e3, turn.simulation * 1e3,
                       turn.drawing * 1e3, turn.textures * 1e3);
}

}  // namespace qm
