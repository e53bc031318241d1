/*
 * Two timers set at the start drive it, one pausing the flight and one giving the node up.
 */
#include "battle/enemies/movement/move_and_disapear.h"

#include "core/pools/pooled_object.h"

namespace qm {

QM_REGISTER(MoveAndDisapear);

void MoveAndDisapear::Describe(Fields& fields) {
    BaseMove::Describe(fields);
    fields.Add("moveTime", moveTime);
    fields.Add("disapearAfter", disapearAfter);
}

void MoveAndDisapear::Begin() {
    After(Seconds(moveTime), [this] { Pause(); });
    // Counted from the start, not from the pause: times of 2 and 5 leave 3 seconds of standing.
    After(Seconds(disapearAfter), [this] { ReturnOrDestroy(node); });
}

}  // namespace qm
