/*
 * Adds up the window loop's turns and words them as log lines, which it returns to the caller
 * instead of writing them. Add gathers turns until at least a second has passed, returns a summary
 * and starts over through Restart. Arrival compares the scene's name with the last one it reported
 * and speaks only when they differ. Both share one object's state, and its times come from a
 * single steady clock.
 */
#include "app/frame_log.h"

#include <fmt/format.h>

#include <cstdlib>
#include <map>

namespace qm {
namespace {

// "; waited for a, b x2", or nothing if it waited for none. A text is a texture of its own, so a drawing that
// shows a few new ones names "text" once, with their count.
std::string WaitedFor(const std::vector<std::string>& sheets) {
    if (sheets.empty()) return "";
    // An ordered map, so the names come out sorted whatever the order of drawing.
    std::map<std::string, int> counts;
    for (const std::string& sheet : sheets) ++counts[sheet];
    std::string named;
    for (const auto& [sheet, count] : counts) {
        named += fmt::format("{}{}", named.empty() ? "; waited for " : ", ", sheet);
        if (count > 1) named += fmt::format(" x{}", count);
    }
    return named;
}

}  // namespace

std::optional<FrameLog> FrameLog::FromEnvironment(Clock::time_point launched) {
    const char* wanted = std::getenv("QUILLMERE_FRAME_LOG");
    // An empty value counts as unset; anything else, even "0", turns the log on.
    if (wanted == nullptr || *wanted == '\0') return std::nullopt;
    return FrameLog(launched, Clock::now());
}

std::optional<std::string> FrameLog::Add(const Turn& turn, Clock::time_point now, const std::string& scene) {
    ++drawn;
    // One frame due means none late; three due means one drawn and two late.
    late += turn.due - 1;
    texturesMade += turn.texturesMade;
    const double seconds = turn.simulation + turn.drawing + turn.presenting;
    busy += seconds;
    // The record starts at -1, so the first turn after a restart takes it even if it took no time.
    if (seconds > slowestSeconds) {
        slowest = turn;
        slowestSeconds = seconds;
    }
    const double elapsed = std::chrono::duration<double>(now - since).count();
    if (elapsed < 1) return std::nullopt;

    std::string line = fmt::format(
        "frames: {} drawn in {:.2f} s, {} late, in {}; {:.1f} ms a drawing, {} textures made, slowest {:.1f} ms "
        "(simulation {:.1f}, drawing {:.1f} with {:.1f} on textures, presenting {:.1f}){}",
        drawn, elapsed, late, scene.empty() ? "no scene" : scene, busy / drawn * 1e3, texturesMade,
        slowestSeconds * 1e3, slowest.simulation * 1e3, slowest.drawing * 1e3, slowest.textures * 1e3,
        slowest.presenting * 1e3, WaitedFor(slowest.waitedFor));
    // Must follow the formatting, since it clears the counters that the line reports.
    Restart(now);
    return line;
}

std::string FrameLog::StartLine(Clock::time_point engine, Clock::time_point window, Clock::time_point scene) const {
    const auto seconds = [](Clock::duration span) { return std::chrono::duration<double>(span).count(); };
    // Each span runs from the milestone before: launch at 10.0, engine 10.2, window 10.5 and scene
    // 11.0 give 0.2, 0.3 and 0.5.
    return fmt::format("start: launched at {:.3f} s on the monotonic clock; engine {:.3f} s, window {:.3f} s, first "
                       "scene {:.3f} s",
                       seconds(launched.time_since_epoch()), seconds(engine - launched), seconds(window - engine),
                       seconds(scene - window));
}

void FrameLog::Restart(Clock::time_point now) {
    FrameLog fresh(launched, now);
    // The one thing besides the launch time that outlives a restart; without it Arrival would
    // announce the same scene again.
    fresh.shown = std::move(shown);
    *this = std::move(fresh);
}

std::optional<std::string> FrameLog::Arrival(const Turn& turn, Clock::time_point now, const std::string& scene) {
    if (scene == shown) return std::nullopt;
    shown = scene;
    return fmt::format("scene: {} drawn {:.2f} s after the start, in {:.1f} ms (simulation {:.1f}, drawing {:.1f} "
                       "with {:.1f} on textures){}",
                       scene.empty() ? "no scene" : scene, std::chrono::duration<double>(now - launched).count(),
                       (turn.simulation + turn.drawing + turn.presenting) * 1e3, turn.simulation * 1e3,
                       turn.drawing * 1e3, turn.textures * 1e3, WaitedFor(turn.waitedFor));
}

}  // namespace qm
