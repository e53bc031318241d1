#pragma once

#include <deque>
#include <vector>

#include "engine/prelude.h"

namespace qm {

template <class T>
class RotatingPool;

// A data asset through which other scenes and templates reach a scene's pool.
template <class T>
class PoolHandle : public Asset {
public:
    Ref<RotatingPool<T>> Value;
};

// A pool of nodes or components that nobody hands back: it goes round all it has made, asking the caller
// which of them are free, and grows in steps when too few are.
template <class T>
class RotatingPool : public Component {
public:
    using Condition = FunctionRef<bool(T&)>;

    void Describe(Fields& fields) override {
        fields.Require("Prefab", Prefab);
        fields.Add("PreCreatedNumber", PreCreatedNumber);
        fields.Add("GrowStep", GrowStep);
        fields.Add("Source", Source);
    }
    void OnCreate() override {
        Create(PreCreatedNumber);
        if (Source) Source->Value = this;
    }

    std::vector<Ref<T>> Create(int number) {
        std::vector<Ref<T>> created;
        for (int i = 0; i < number; ++i) created.push_back(Instances.emplace_back(Instantiate(Prefab, node)));
        return created;
    }
    std::vector<Ref<T>> CreateByStep(int stepNumber) { return Create(stepNumber * std::max(GrowStep, 1)); }

    Ref<T> GetFirst(Condition condition) { return Get(condition, 1).front(); }

    std::vector<Ref<T>> Get(Condition condition, int number) {
        std::vector<Ref<T>> found;
        for (int left = Count(Instances); left > 0 && Count(found) < number; --left) {
            const Ref<T> instance = Instances.front();
            Instances.pop_front();
            if (!instance) continue;
            Instances.push_back(instance);
            if (condition(*instance)) found.push_back(instance);
        }
        while (Count(found) < number) {
            for (const Ref<T>& instance : CreateByStep(1)) {
                if (Count(found) < number) found.push_back(instance);
            }
        }
        return found;
    }

private:
    Ref<T> Prefab;
    int PreCreatedNumber = 0;
    int GrowStep = 1;
    Ref<PoolHandle<T>> Source;
    std::deque<Ref<T>> Instances;
};

class ParticleSystem;

using GameObjectPool = RotatingPool<Node>;
using GameObjectPoolSO = PoolHandle<Node>;
using ParticleSystemPool = RotatingPool<ParticleSystem>;
using ParticleSystemPoolSO = PoolHandle<ParticleSystem>;

}  // namespace qm
