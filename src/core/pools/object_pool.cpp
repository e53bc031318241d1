#include "core/pools/object_pool.h"

#include <bit>

#include "engine/render/render_queue.h"

namespace qm {

Ref<ObjectPool> ObjectPool::GetPool(Ref<PooledObject> prefab) {
    const Ref<ObjectPool> pool = Node::Create(prefab->node->name + " Pool")->Add<ObjectPool>();
    pool->prefab = prefab;
    PreloadArt(*prefab->node);
    return pool;
}

Ref<ObjectPool> ObjectPool::InitPool(Ref<PooledObject> prefab, int count) {
    const Ref<ObjectPool> pool = GetPool(prefab);
    for (int i = 0; i < count; ++i) pool->AddObject(pool->MakeInstance(nullptr));
    return pool;
}

PooledObject& ObjectPool::GetObject(const Placement* placement, Ref<Node> parent, bool enable) {
    PooledObject* reused = TakeFree();
    PooledObject& instance = reused ? *reused : MakeInstance(placement);
    if (parent) instance.node->SetParent(parent);
    if (placement) {
        instance.node->SetPosition(placement->position);
        if (placement->rotation) instance.node->SetRotation(*placement->rotation);
    }
    instance.node->SetActive(enable);
    return instance;
}

void ObjectPool::AddObject(PooledObject& instance) {
    instance.node->SetActive(false);
    // While a scene is torn down, its objects may still try to come home.
    if (!node->IsActive() || instance.node->IsDoomed()) return;
    if (instance.node->Parent() != node) instance.node->SetParent(node);
    if (!std::exchange(instance.isQueued, true)) availableObjects.push_back(&instance);
}

PooledObject* ObjectPool::TakeFree() {
    if (head > availableObjects.size() / 2) {
        availableObjects.erase(availableObjects.begin(), availableObjects.begin() + std::exchange(head, 0));
    }
    while (head < availableObjects.size()) {
        PooledObject* instance = availableObjects[head++].get();
        if (instance == nullptr) continue;
        instance->isQueued = false;
        // Whoever switched a free instance back on has taken it.
        if (!instance->node->IsActiveSelf() && !instance->node->IsDoomed()) return instance;
    }
    return nullptr;
}

PooledObject& ObjectPool::MakeInstance(const Placement* placement) {
    // Room for every instance, behind a spent half of the queue.
    availableObjects.reserve(std::bit_ceil(2 * ++instanceCount + 1));
    PooledObject& instance = *(placement ? Instantiate(prefab, *placement, node) : Instantiate(prefab, node));
    instance.pool = this;
    return instance;
}

}  // namespace qm
