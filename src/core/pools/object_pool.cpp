#include "core/pools/object_pool.h"

#include <bit>
#include <mutex>

#include "engine/base/prefetch.h"
#include "engine/render/render_queue.h"

namespace qm {
namespace {

// One lock for every pool, so that handing out goes one at a time. A template's creation or enable hook may
// take instances of another template while the lock is held, so it lets its own thread in again.
std::recursive_mutex& SharedLock() {
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace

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
    const std::scoped_lock handingOut(SharedLock());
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

// Guns take many instances in a row, and each was last touched when it came back, long enough ago for the
// cache to have let go of it. Switching one on reads four lines, each found in the one before: the Ref's
// entry, the instance, its node and the node's list of components. So the next ones are asked for in stages,
// the fourth for the first of them, the next for the last. The compiler drops a call that does nothing but
// prefetch, so this is inlined.
[[gnu::always_inline]] inline void ObjectPool::ForeseeNext() const {
    const auto at = [&](size_t ahead) {
        return head + ahead < availableObjects.size() ? availableObjects[head + ahead] : nullptr;
    };
    at(3).Prefetch();
    if (const PooledObject* instance = at(2).get()) Prefetch(instance);
    if (const PooledObject* instance = at(1).get()) instance->node->PrefetchComponents();
    if (const PooledObject* instance = at(0).get()) Prefetch(instance->node->Components().data());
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
        if (!instance->node->IsActiveSelf() && !instance->node->IsDoomed()) {
            ForeseeNext();
            return instance;
        }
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
