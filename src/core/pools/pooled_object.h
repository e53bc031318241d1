#pragma once

#include "engine/scene/component.h"

namespace qm {

class ObjectPool;

// Something that is reused instead of destroyed. Its template hands out instances, and each instance hands
// itself back. An instance keeps its fields between uses: OnEnable is the place to reset them.
class PooledObject : public Component {
public:
    // ---- On a template. Without a parent the instance stays under its pool.

    template <class T = PooledObject>
    Ref<T> GetPooledInstance() {
        return Checked<T>(Take(nullptr, nullptr, true));
    }
    template <class T = PooledObject>
    Ref<T> GetPooledInstance(Vec2 position, Ref<Node> parent = nullptr) {
        const Placement placement{position};
        return Checked<T>(Take(&placement, parent, true));
    }
    template <class T = PooledObject>
    Ref<T> GetPooledInstance(Vec2 position, float rotation, Ref<Node> parent = nullptr, bool enable = true) {
        const Placement placement{position, rotation};
        return Checked<T>(Take(&placement, parent, enable));
    }

    // Starts a new pool for this template, with `count` free instances.
    void InitPool(int count);

    // ---- On an instance.

    // Does nothing to an instance that has no pool, or is free already.
    virtual void ReturnToPool();
    bool HasPool() const { return static_cast<bool>(pool); }
    bool IsInPool() const { return isQueued && !node->IsActiveSelf(); }

    void Describe(Fields& fields) override;

private:
    friend class ObjectPool;

    PooledObject& Take(const Placement* placement, Ref<Node> parent, bool enable);

    template <class T>
    static Ref<T> Checked(PooledObject& instance) {
        return &dynamic_cast<T&>(instance);
    }

    Ref<ObjectPool> pool;
    Ref<ObjectPool> poolInstanceForPrefab;
    bool isQueued = false;
};

// Returns a node to its pool if it came from one, and destroys it otherwise.
void ReturnOrDestroy(Ref<Node> node);

}  // namespace qm
