#pragma once

#include <vector>

#include "engine/animation/rig.h"

namespace qm {

// Plays one clip at a time on a rig. What the last clip changed and the next does not goes back to rest.
class Playhead {
public:
    // The clip must be bound; none means the rest pose. The change of pose takes `blend` seconds.
    void Start(Rig& rig, const Clip* clip, bool loop, float blend = 0);
    void Advance(float seconds) { time += seconds; }
    // A pose that no longer changes is left alone, so that others may take over, unless `again` asks for it.
    void Show(Rig& rig, bool again);

    // These two hand out what the time has passed, each thing once.
    const WiredCall* NextEvent(const Rig& rig);
    bool TakeFinish();

    const Clip* clip() const { return playing; }
    bool hasPlayedThrough() const { return playing == nullptr || time >= playing->length; }
    bool isRunning() const { return playing != nullptr && (loop || !hasPlayedThrough()); }
    // Counts on past 1.
    float normalizedTime() const;

private:
    // A channel that is on its way from the pose in which the clip found it.
    struct Fade {
        int channel;
        ClipValue from;
    };

    const Clip* playing = nullptr;
    bool loop = false;
    float blend = 0;
    double time = 0;

    std::vector<Fade> fades;
    std::vector<const Clip::Key*> shownKeys;  // A picture is set only when its key changes.
    bool settled = true;
    int eventsPassed = 0;
    bool finishTaken = false;
};

}  // namespace qm
