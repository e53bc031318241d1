/*
 * Binds a flight path's settings to their field names, finds its waypoints, and tells whether two
 * path templates match.
 */
#include "data/stage/stage_path.h"

#include "engine/tween/tween_path.h"

namespace qm {
namespace {

// Waypoints are compared last, after the cheaper options; they must agree in number, order and
// exact value.
bool IsSameRoute(const TweenPath& a, const TweenPath& b) {
    return a.options.pathType == b.options.pathType && a.options.orientType == b.options.orientType &&
           a.options.isClosedPath == b.options.isClosedPath && a.loops == b.loops && a.wps == b.wps;
}

}  // namespace

QM_REGISTER(StagePath);

void StagePath::Describe(Fields& fields) {
    fields.Add("restPoints", restPoints);
    fields.Add("restTime", restTime);
    fields.Add("moveToPath", moveToPath);
    fields.Add("rateMoveToPath", rateMoveToPath);
    fields.Add("orient", orient);
    fields.Add("destroyOnComplete", destroyOnComplete);
    fields.Add("roll", roll);
    fields.Add("configRotate", configRotate);
    fields.Add("eulConfig", eulConfig);
}

Ref<TweenPath> StagePath::Path() const {
    return node->GetInChildren<TweenPath>(Search::IncludeInactive);
}

// A null `other` gives false before anything is read from it. Both templates need a TweenPath by
// the time the routes are compared, since both results of Path() are dereferenced.
bool StagePath::HasSameValue(Ref<StagePath> other) const {
    return other && moveToPath == other->moveToPath && roll == other->roll &&
           destroyOnComplete == other->destroyOnComplete && restTime == other->restTime &&
           restPoints == other->restPoints && IsSameRoute(*Path(), *other->Path());
}

}  // namespace qm
