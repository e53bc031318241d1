#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class TweenPath;

// Where an enemy enters: at the first waypoint, or flying to it from an edge of the screen.
QM_ENUM(StagePathStartFrom, First, Top, Left, Right, Down);
QM_ENUM(StagePathRoll, None, Left, Right);

// Marks a template as a flight path, and says how enemies join and leave it.
class StagePath : public Component {
public:
    static constexpr std::string_view kFolder = "Paths/";

    void Describe(Fields& fields) override;

    // The waypoints, on this node or below it.
    Ref<TweenPath> Path() const;
    bool HasSameValue(Ref<StagePath> other) const;

    std::vector<int> restPoints;
    float restTime = 0;
    StagePathStartFrom moveToPath = StagePathStartFrom::First;
    float rateMoveToPath = 1;  // The entry flight takes twice this many seconds.
    bool orient = true;        // Face the first waypoint on entry.
    bool destroyOnComplete = false;
    StagePathRoll roll = StagePathRoll::None;
    bool configRotate = false;  // Hold the heading `eulConfig`.
    int eulConfig = -90;
};

}  // namespace qm
