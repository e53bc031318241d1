#include "core/pools/pooled_object.h"

namespace qm {

// Lets a template of obstacles be pooled; it does nothing else.
class ObstacleSpawner : public PooledObject {};

QM_REGISTER(ObstacleSpawner);

}  // namespace qm
