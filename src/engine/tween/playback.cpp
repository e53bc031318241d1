/*
 * Turns elapsed time into looped, eased progress, which the kinds of playback show on their nodes.
 * `Seek` takes off the delay, calls `Begin` once to learn the duration, finishes the loops that
 * were passed and shows the present one through `ShowLoop` and `Show`. Callbacks may pause,
 * restart or end the tween halfway, so `IsPlaying` is tested again after them. A sequence seeks
 * its steps forward in turn, but goes backwards through `WindBack`, which shows them without
 * completing them.
 */
#include "engine/tween/playback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/error.h"
#include "engine/scene/node.h"

namespace qm {
namespace {

constexpr double kEndOfTime = std::numeric_limits<double>::infinity();

}  // namespace

Playback::Playback(Ref<Node> target, float pace) : target(target) {
    settings.pace = pace;
}

void Playback::Restart() {
    Reset();
    paused = false;
    // Makes `IsPlaying` false, so that a `Seek` still under way stops showing the old run. The
    // next `Seek` clears it.
    restarted = true;
}

void Playback::Complete() {
    if (settings.loops < 0) return;
    paused = false;
    Seek(kEndOfTime);
}

void Playback::Reset() {
    elapsed = 0;
    loop = 0;
    ended = false;
    if (begun) Rewind();
}

void Playback::Seek(double time) {
    elapsed = time;
    restarted = false;
    time -= settings.delay;
    if (time < 0) return;
    if (!begun) {
        begun = true;
        // Comes after the delay, so the starting state is read late. A distance of 300 at speed
        // 150 then gives 2 seconds.
        const float distance = Begin();
        // At no speed the way takes for ever, which is an infinite duration.
        duration = !settings.speedBased ? settings.pace
                   : distance > 0       ? distance / std::max(settings.pace, 0.0f)
                                        : 0;
    }

    // Loops that a long frame skips still reach their end, for the sake of their callbacks.
    while (loop < LoopAt(time)) {
        // With three loops of 1 second, a jump from 0 to 2.5 shows the ends of loops 0 and 1, then
        // loop 2 halfway.
        ShowLoop(loop, kEndOfTime);
        if (!IsPlaying()) return;
        ++loop;
        if (settings.loopType == LoopType::Restart) Rewind();
    }
    ShowLoop(loop, time);

    // A tween without duration ends here even if it is endless.
    const bool over = duration <= 0 || (settings.loops >= 0 && time >= double{duration} * (loop + 1));
    if (over && IsPlaying()) {
        // Set before the callback, so that a `Tween` handle used inside it finds the tween over
        // and does nothing.
        ended = true;
        Guard("tween completion", [this] { settings.onComplete(); });
    }
}

int Playback::LoopAt(double time) const {
    const int last = settings.loops < 0 ? std::numeric_limits<int>::max() : std::max(settings.loops - 1, 0);
    if (duration <= 0) return settings.loops < 0 ? 0 : last;
    // Comparing first caps the index and, for a finite duration, keeps an infinite time away from
    // the conversion.
    return time >= double{duration} * last ? last : ToInt(time / duration);
}

void Playback::ShowLoop(int index, double time) {
    const bool atEnd = duration <= 0 || time == kEndOfTime;
    float t = atEnd ? 1 : static_cast<float>(std::clamp(time / duration - index, 0.0, 1.0));
    // Flipped before easing, so the way back retraces the way out.
    if (settings.loopType == LoopType::Yoyo && index % 2 == 1) t = 1 - t;
    Show(settings.curve.empty() ? Eased(settings.ease, t) : settings.curve.Evaluate(t));
}

SequencePlayback::SequencePlayback(Ref<Node> target) : Playback(target, 0) {
    settings.ease = Ease::Linear;
}

void SequencePlayback::Insert(float start, std::shared_ptr<Playback> step) {
    const Settings& timing = step->settings;
    if (timing.speedBased || timing.loops < 0) Fail("A step of a sequence needs a fixed length");
    // A start of 1, a delay of 0.5 and three loops of 2 seconds end at 7.5. The step's settings
    // are read now, so changing its timing later does not move the sequence's end.
    settings.pace = std::max(settings.pace, start + timing.delay + timing.pace * std::max(timing.loops, 1));
    step->isStep = true;
    steps.push_back({start, std::move(step)});
}

void SequencePlayback::Show(float progress) {
    const double time = double{progress} * settings.pace;
    if (progress < std::exchange(lastProgress, progress)) return WindBack(time);
    // Goes by index because a callback may insert a step and so move the vector's storage.
    for (size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
        Playback& step = *steps[i].playback;
        // Rounding must not leave the last step a hair short of its end.
        if (step.IsAlive()) step.Seek(progress >= 1 ? kEndOfTime : time - steps[i].start);
    }
}

void SequencePlayback::Rewind() {
    lastProgress = 0;
    WindBack(0);
}

// Undoes the steps, last first, so that each property ends up as the earliest step on it found it.
void SequencePlayback::WindBack(double time) {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        Playback& step = *it->playback;
        if (!step.begun || !step.target) continue;
        const double stepTime = time - it->start - step.settings.delay;
        // Clears `ended` too, so the step can play again on the next way forward.
        if (stepTime <= 0) step.Reset();
        if (step.duration > 0) step.ShowLoop(step.LoopAt(std::max(stepTime, 0.0)), stepTime);
    }
}

PathPlayback::PathPlayback(Ref<Node> target, std::vector<Vec2> waypoints, float pace, PathOptions options)
    : Playback(target, pace), waypoints(std::move(waypoints)), options(std::move(options)) {}

float PathPlayback::Begin() {
    constexpr float kSameSpot = 1e-3f;
    const Vec2 start = options.isLocal ? target->LocalPosition() : target->Position();
    if (waypoints.empty() || glm::distance(start, waypoints.front()) > kSameSpot) {
        waypoints.insert(waypoints.begin(), start);
        // Keeps the node's own position out of the reports: the waypoint numbers given to the
        // callback are shifted back by one.
        leadIn = 1;
    }
    path.emplace(waypoints, options.pathType, options.isClosedPath);
    return path->length();
}

void PathPlayback::Show(float progress) {
    const float distance = progress * path->length();
    const int direction = distance < travelled ? -1 : 1;
    for (int next = reached + direction; next >= 0 && next < std::ssize(waypoints); next += direction) {
        const float at = path->DistanceTo(next);
        if ((at - distance) * direction > 0) break;
        // Noted before the callback, so that a tween paused there does not report the same
        // waypoint again when it resumes.
        reached = next;
        Place(at);
        if (next >= leadIn) Guard("waypoint callback", [&] { settings.onWaypoint(next - leadIn); });
        if (!IsPlaying()) return;
    }
    Place(distance);
}

void PathPlayback::Rewind() {
    reached = -1;
    travelled = 0;
}

void PathPlayback::Place(float distance) {
    // Must be worked out before `travelled` is overwritten.
    const bool returning = distance < travelled;
    travelled = distance;
    const Vec2 point = path->PointAt(distance);
    options.isLocal ? target->SetLocalPosition(point) : target->SetPosition(point);
    Face(distance, returning);
}

void PathPlayback::Face(float distance, bool returning) {
    Vec2 direction(0);
    switch (options.orientType) {
        case OrientType::None: return;
        case OrientType::ToPath: {
            constexpr float kLeastLookAhead = 1e-3f;
            const float ahead = std::clamp(options.lookAhead, kLeastLookAhead, 1.0f) * path->length();
            // Keeps the stretch looked at inside the path: with length 100 and a look-ahead of 1,
            // the end still faces along 99 to 100.
            const float from = std::clamp(distance, 0.0f, path->length() - ahead);
            direction = (path->PointAt(from + ahead) - path->PointAt(from)) * (returning ? -1.0f : 1.0f);
            break;
        }
        case OrientType::LookAtTransform:
            if (options.lookAtTransform) direction = options.lookAtTransform->Position() - target->Position();
            break;
        case OrientType::LookAtPosition: direction = options.lookAtPosition - target->Position(); break;
    }
    if (direction == Vec2(0)) return;
    const float angle = AngleOf(direction) - options.forwardAngle;
    // A local path's direction is in the parent's space, while the look-at directions come from
    // world positions.
    const bool inParentSpace = options.isLocal && options.orientType == OrientType::ToPath;
    inParentSpace ? target->SetLocalRotation(angle) : target->SetRotation(angle);
}

}  // namespace qm
