#pragma once

#include <vector>

#include "core/pools/pooled_object.h"

namespace qm {

// The free instances of one template, handed out oldest first. It dies with its scene. Taking and returning
// allocate nothing unless the pool has to grow.
class ObjectPool : public Component {
public:
    static Ref<ObjectPool> GetPool(Ref<PooledObject> prefab);
    static Ref<ObjectPool> InitPool(Ref<PooledObject> prefab, int count);

    // Without a placement the instance stays where it was; without a parent, under the pool.
    PooledObject& GetObject(const Placement* placement = nullptr, Ref<Node> parent = nullptr,
                            bool enable = true);
    void AddObject(PooledObject& instance);

private:
    PooledObject* TakeFree();
    void ForeseeNext() const;
    PooledObject& MakeInstance(const Placement* placement);

    Ref<PooledObject> prefab;
    // A queue that starts at `head`.
    std::vector<Ref<PooledObject>> availableObjects;
    size_t head = 0;
    size_t instanceCount = 0;
};

}  // namespace qm
