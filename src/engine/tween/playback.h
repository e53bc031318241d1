#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace qm {

// The clock behind a `Tween`: it turns time into eased, looped progress, which its kinds show on a node.
class Playback : public Object, public std::enable_shared_from_this<Playback> {
public:
    struct Settings {
        float pace = 0;  // Seconds, or a speed when `speedBased`.
        bool speedBased = false;
        float delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        Curve curve;
        bool unscaled = false;
        Action onComplete;
        Callback<int> onWaypoint;
    };

    Playback(Ref<Node> target, float pace);

    void Advance(float seconds) { Seek(elapsed + seconds); }
    void Restart();
    void Complete();
    void Kill() { ended = true; }

    bool IsAlive() const { return !ended && target; }

    const Ref<Node> target;
    Settings settings;
    bool paused = false;
    bool isStep = false;  // A sequence plays it, not the frame.

protected:
    // Reads the starting state, once, and returns the distance to go.
    virtual float Begin() { return 0; }
    virtual void Show(float progress) = 0;
    // Comes before each run from the beginning but the first.
    virtual void Rewind() {}

    // False once a callback has paused, restarted or ended the tween that is being shown.
    bool IsPlaying() const { return IsAlive() && !paused && !restarted; }

private:
    friend class SequencePlayback;

    void Seek(double time);
    void Reset();
    // Both leave the delay out.
    int LoopAt(double time) const;
    void ShowLoop(int index, double time);

    double elapsed = 0;
    float duration = 0;
    int loop = 0;
    bool begun = false;
    bool ended = false;
    bool restarted = false;
};

// Plays other tweens on one timeline.
class SequencePlayback : public Playback {
public:
    explicit SequencePlayback(Ref<Node> target);

    void Append(std::shared_ptr<Playback> step) { Insert(settings.pace, std::move(step)); }
    void Join(std::shared_ptr<Playback> step) {
        Insert(steps.empty() ? 0 : steps.back().start, std::move(step));
    }

private:
    struct Step {
        float start;
        std::shared_ptr<Playback> playback;
    };

    void Insert(float start, std::shared_ptr<Playback> step);
    void Show(float progress) override;
    void Rewind() override;
    void WindBack(double time);

    std::vector<Step> steps;
    float lastProgress = 0;
};

// Carries a node along a path and reports the waypoints that it passes.
class PathPlayback : public Playback {
public:
    PathPlayback(Ref<Node> target, std::vector<Vec2> waypoints, float pace, PathOptions options);

private:
    float Begin() override;
    void Show(float progress) override;
    void Rewind() override;
    void Place(float distance);
    void Face(float distance, bool returning);

    std::vector<Vec2> waypoints;
    PathOptions options;
    std::optional<Path> path;
    int leadIn = 0;  // 1 when the node's own position had to be put before the waypoints.
    int reached = -1;
    float travelled = 0;
};

}  // namespace qm
