/*
 * Ties instances to pools: a prefab keeps the pool that Take draws from, while an instance keeps
 * the one that ReturnToPool gives it back to.
 */
#include "core/pools/pooled_object.h"

#include "core/pools/object_pool.h"

namespace qm {

QM_REGISTER(PooledObject);

void PooledObject::Describe(Fields& fields) {
    fields.Operation("ReturnToPool", &PooledObject::ReturnToPool);
}

void PooledObject::InitPool(int count) {
    poolInstanceForPrefab = ObjectPool::InitPool(this, count);
}

void PooledObject::ReturnToPool() {
    if (pool) pool->AddObject(*this);
}

PooledObject& PooledObject::Take(const Placement* placement, Ref<Node> parent, bool enable) {
    // Without an earlier InitPool, the first Take starts an empty pool; a pool that died with its
    // scene is likewise replaced.
    if (!poolInstanceForPrefab) poolInstanceForPrefab = ObjectPool::GetPool(this);
    return poolInstanceForPrefab->GetObject(placement, parent, enable);
}

void ReturnOrDestroy(Ref<Node> node) {
    const Ref<PooledObject> pooled = node->Get<PooledObject>();
    if (pooled && pooled->HasPool()) {
        pooled->ReturnToPool();
    } else {
        Destroy(node);
    }
}

}  // namespace qm
