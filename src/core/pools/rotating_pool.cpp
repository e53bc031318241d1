#include "core/pools/rotating_pool.h"

namespace qm {

QM_REGISTER(GameObjectPool);
QM_REGISTER(GameObjectPoolSO);

}  // namespace qm
