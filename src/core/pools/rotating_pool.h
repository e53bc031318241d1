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

    // Goes round once; when none is free, it grows by a step and hands out the first new one.
    Ref<T> GetFirst(Condition condition) {
        for (int left = Count(Instances); left > 0; --left) {
            if (const Ref<T> instance = Rotate(); instance && condition(*instance)) return instance;
        }
        return CreateByStep(1).front();
    }

    // Looks at no more than all but `number - 1` of what it has. Finding too few, it makes whole steps and
    // hands out only new instances: the free ones it found stay free for the next caller.
    std::vector<Ref<T>> Get(Condition condition, int number) {
        std::vector<Ref<T>> found;
        if (number <= 0) return found;
        for (int left = Count(Instances); left >= number; --left) {
            const Ref<T> instance = Rotate();
            if (instance && condition(*instance)) found.push_back(instance);
            if (Count(found) == number) return found;
        }
        const int step = std::max(GrowStep, 1);
        std::vector<Ref<T>> created = CreateByStep((number + step - 1) / step);
        created.resize(number);
        return created;
    }

private:
    // Moves the head to the tail. One that has been destroyed leaves the queue, and reads as empty.
    Ref<T> Rotate() {
        const Ref<T> instance = Instances.front();
        Instances.pop_front();
        if (instance) Instances.push_back(instance);
        return instance;
    }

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
