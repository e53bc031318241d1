#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/base/function_ref.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"
#include "engine/tween/curve.h"
#include "engine/tween/easing.h"
#include "engine/tween/path.h"

namespace qm {

class Node;
class Playback;

// What a further loop does: start over, or run back the way it came.
QM_ENUM(LoopType, Restart, Yoyo);

// Where a node that travels a path points its own x axis.
QM_ENUM(OrientType, None, ToPath, LookAtTransform, LookAtPosition);

// The shape of a path tween, and how its node turns on the way.
struct PathOptions {
    PathType pathType = PathType::Linear;
    bool isClosedPath = false;
    bool isLocal = false;  // The waypoints are in the parent's space rather than the world's.
    OrientType orientType = OrientType::None;
    float lookAhead = 0.01f;  // For `ToPath`, as a fraction of the whole path.
    Ref<Node> lookAtTransform{};
    Vec2 lookAtPosition{0, 0};
    float forwardAngle = 0;  // Where the node's nose is, in degrees from its x axis.
};

// A handle to a change over time that belongs to a node:
//
//     Tween::Move(node, to, 0.5f).Eased(Ease::OutBack).Unscaled().OnComplete({this, [this] { Land(); }});
//     co_await Tween::Fade(node, 0, 1);
//
// A tween plays from the next update on, and reads its starting value then (or when its delay is over). It
// goes on while its node is inactive and dies with it. The handle may be dropped or kept: once the tween has
// ended, every operation on it does nothing. The ease is OutQuad unless one is given.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveX(Ref<Node> node, float to, float seconds);
    static Tween MoveY(Ref<Node> node, float to, float seconds);
    static Tween LocalMove(Ref<Node> node, Vec2 to, float seconds);
    static Tween LocalMoveX(Ref<Node> node, float to, float seconds);
    static Tween LocalMoveY(Ref<Node> node, float to, float seconds);
    // Turns to a world angle the short way round.
    static Tween Rotate(Ref<Node> node, float degrees, float seconds);
    // Turns by any amount, whole turns included.
    static Tween RotateBy(Ref<Node> node, float degrees, float seconds);
    static Tween Scale(Ref<Node> node, Vec2 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds);
    // These two change the node's `Visual`, and raise when it has none.
    static Tween Fade(Ref<Node> node, float alpha, float seconds);
    static Tween Tint(Ref<Node> node, Color to, float seconds);
    // Hands each value on the way to `apply`.
    static Tween Value(Ref<Node> node, float from, float to, float seconds, Callback<float> apply);
    // Rattles the local position, `vibrato` jolts a second, ever weaker, and puts it back. Each jolt goes
    // against the last, give or take `randomness` degrees.
    static Tween Shake(Ref<Node> node, float seconds, float strength, int vibrato = 10,
                       float randomness = 90);
    // Swells the scale by a fraction and lets it spring back.
    static Tween Punch(Ref<Node> node, float amount, float seconds);
    // Travels from where the node is through the waypoints.
    static Tween Follow(Ref<Node> node, std::vector<Vec2> waypoints, float seconds, PathOptions options = {});
    // An empty timeline, to be filled with `Append` and `Join`. Its ease is linear.
    static Tween Sequence(Ref<Node> node);

    // Settings, to be given before the tween first plays.
    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    Tween Delayed(float seconds) const;
    // Plays `count` times in all, or `kForever`.
    Tween Looped(int count, LoopType type = LoopType::Restart) const;
    // Runs in real time, whatever the time scale.
    Tween Unscaled() const;
    // Takes the number given as `seconds` for a speed, in units (or degrees) a second.
    Tween SpeedBased() const;
    Tween OnComplete(Action callback) const;
    // Paths only: called with the index of each waypoint as it is reached. Pausing the tween from the
    // callback holds the node on that waypoint.
    Tween OnWaypoint(Callback<int> callback) const;

    // Sequences only. A step belongs to the sequence from then on; it cannot be endless or speed-based.
    Tween Append(Tween step) const;
    // Starts together with the step appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    Tween Pause() const;
    Tween Resume() const;
    // Plays from the beginning, delay included.
    Tween Restart() const;
    // Jumps to the end and calls back. An endless tween has no end and plays on.
    void Complete() const;
    // Stops where it is, without calling back.
    void Kill() const;

    // The same for every tween of a node.
    static void PauseAll(Ref<Node> node);
    static void ResumeAll(Ref<Node> node);
    static void RestartAll(Ref<Node> node);
    static void CompleteAll(Ref<Node> node);
    static void KillAll(Ref<Node> node);

    // Neither completed nor killed; it may be paused.
    bool IsAlive() const;
    // Waits until the tween completes or is killed.
    auto operator co_await() const {
        return Until([tween = *this] { return !tween.IsAlive(); });
    }

private:
    explicit Tween(std::shared_ptr<Playback> started);

    // Applies a change unless the tween has ended.
    Tween With(FunctionRef<void(Playback&)> change) const;

    Ref<Playback> playback;
};

}  // namespace qm
