#pragma once

#include <mutex>
#include <string>

#include "engine/prelude.h"

namespace qm {

namespace detail {

// Each singleton type makes its instance under a lock of its own. A creation hook may look its own type up
// again, or another type, so the lock lets the thread that holds it in.
template <class T>
std::recursive_mutex& CreationLock() {
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace detail

// A component of which there is one: the one in the loaded scenes or, failing that, one made on first use and
// kept across scene loads.
template <class T>
class Singleton : public Component {
public:
    // Empty for the rest of the run once a T has been destroyed, so that late callers make no new one.
    static Ref<T> Instance() {
        State& state = RunState<State>();
        if (state.applicationIsQuitting) {
            Log::Error("applicationIsQuitting");
            return nullptr;
        }
        const std::scoped_lock creating(detail::CreationLock<T>());
        if (!state.instance) state.instance = Scenes::Find<T>();
        if (!state.instance) {
            state.instance = Node::Create(TypeName(typeid(T)))->template Add<T>();
            static_cast<Singleton&>(*state.instance).OnCreated();
            Scenes::KeepAcrossLoads(state.instance->node);
        }
        return state.instance;
    }

    void OnDestroy() override { RunState<State>().applicationIsQuitting = true; }

protected:
    // Runs only for an instance that Instance has made.
    virtual void OnCreated() {}

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };
};

// A plain object of which a run has one, made on first use.
template <class T>
class SingletonObject : public Object {
public:
    static T& Instance() {
        const std::scoped_lock creating(detail::CreationLock<T>());
        T& instance = RunState<T>();
        SingletonObject& base = instance;
        if (!std::exchange(base.isCreated, true)) base.OnCreated();
        return instance;
    }

protected:
    virtual void OnCreated() {}

private:
    bool isCreated = false;
};

// A data asset of which there is one: the resource named after the type or, when none ships, an empty one.
template <class T>
class SingletonScriptableObject : public Asset {
public:
    static T& Instance() {
        Ref<T>& cachedInstance = RunState<Ref<T>>();
        if (!cachedInstance) cachedInstance = Resources::Load<T>(ResourcePath());
        if (!cachedInstance) {
            cachedInstance = CreateAsset<T>(ResourcePath());
            static_cast<SingletonScriptableObject&>(*cachedInstance).OnCreate();
        }
        return *cachedInstance;
    }

    // The type's name without its namespaces.
    static std::string ResourcePath() {
        const std::string typeName = TypeName(typeid(T));
        return typeName.substr(typeName.rfind(':') + 1);
    }

protected:
    // Runs only for the empty asset.
    virtual void OnCreate() {}
};

}  // namespace qm
