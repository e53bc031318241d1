#include <benchmark/benchmark.h>

#include "core/pools/pooled_object.h"
#include "engine/engine.h"
#include "engine/prelude.h"

namespace qm {
namespace {

// A screenful of bullets, of which the oldest goes back to its pool as a new one is fired.
void TakeAndReturn(benchmark::State& state) {
    const Engine engine({});
    const Ref<PooledObject> prefab = Node::Create("Bullet")->Add<PooledObject>();
    std::vector<Ref<PooledObject>> flying(2000);
    for (Ref<PooledObject>& bullet : flying) bullet = prefab->GetPooledInstance();

    size_t oldest = 0;
    for (auto _ : state) {
        Ref<PooledObject>& bullet = flying[oldest++ % flying.size()];
        bullet->ReturnToPool();
        bullet = prefab->GetPooledInstance({1, 2}, 90);
    }
}
BENCHMARK(TakeAndReturn);

}  // namespace
}  // namespace qm
