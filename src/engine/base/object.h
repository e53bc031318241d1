#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace qm {

class Fields;
class Node;
class Object;
class World;

// Names one object for the life of the process; no later object gets the same id.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};
extern ObjectSlot* objectSlots;

[[noreturn]] void FailEmptyRef(const std::type_info& refType);

}  // namespace detail

// Anything that a Ref can point to and that can own callbacks: nodes, components, assets, services.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Lists the fields that content may set and the operations that it may call.
    virtual void Describe(Fields&) {}

    ObjectId objectId() const { return identity; }

    // Objects are kept together, apart from the general heap (see object_heap.h).
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);
    static void* operator new(size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, size_t size, std::align_val_t alignment) {
        ::operator delete(memory, size, alignment);
    }

private:
    friend class Node;
    friend class World;

    // Empties every Ref to this object, which the engine does ahead of a node's or component's destructor.
    void Retire();

    ObjectId identity;
};

// A weak pointer that reads as empty once its target is destroyed. Following an empty one raises.
// T is an Object, or an interface that an Object implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target == nullptr) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            id = target->Object::objectId();
        } else {
            id = dynamic_cast<const Object&>(*target).objectId();
        }
    }
    template <class U, std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>, int> = 0>
    Ref(Ref<U> other) : id(other.id) {}

    T* get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object());
        } else {
            return dynamic_cast<T*>(object());
        }
    }
    T& operator*() const {
        T* target = get();
        if (target == nullptr) [[unlikely]]
            detail::FailEmptyRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return object() != nullptr; }

    // The same object as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(object());
    }

    // Starts bringing in what following the Ref reads, ahead of a use that would otherwise wait for it.
    [[gnu::always_inline]] void Prefetch() const { __builtin_prefetch(&detail::objectSlots[id.slot]); }

    Object* object() const {
        const detail::ObjectSlot& slot = detail::objectSlots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    ObjectId objectId() const { return id; }

    // Two Refs are equal when they were made from one object, even after its end, so they can key maps.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.id;
    }
    bool operator==(const Object* other) const { return object() == other; }

private:
    template <class U>
    friend class Ref;

    ObjectId id;
};

}  // namespace qm

template <class T>
struct std::hash<qm::Ref<T>> {
    size_t operator()(qm::Ref<T> ref) const { return ref.objectId().slot; }
};
