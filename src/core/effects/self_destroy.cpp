/*
 * Each enabling starts this wait afresh, and ReturnOrDestroy settles how the node goes.
 */
#include "core/effects/self_destroy.h"

namespace qm {

QM_REGISTER(SelfDestroy);

Routine SelfDestroy::DestroyAfter() {
    co_await Seconds(duration);
    ReturnOrDestroy(node);
}

}  // namespace qm
