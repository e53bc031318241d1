#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/base/object.h"

// Makes a component or asset type known to content under its own name. Goes in the type's .cpp file.
#define QM_REGISTER(Type) QM_REGISTER_AS(#Type, Type)
#define QM_REGISTER_AS(name, ...)                                          \
    [[maybe_unused]] static const bool QM_JOIN(kRegistered, __COUNTER__) = \
        ::qm::RegisterType(name, ::qm::kTypeOf<__VA_ARGS__>)
#define QM_JOIN(a, b) QM_JOIN_EXPANDED(a, b)
#define QM_JOIN_EXPANDED(a, b) a##b

namespace qm {

// What the engine must know of a component or asset type to make one and to call its hooks.
struct TypeInfo {
    Object* (*create)();
    uint32_t hooks;
    int order;
};

template <class T>
inline constexpr TypeInfo kTypeOf{[]() -> Object* { return new T(); }, T::template HooksOf<T>(), T::kOrder};

bool RegisterType(std::string_view name, const TypeInfo& type);
// Null for a name that nothing has registered.
const TypeInfo* FindType(std::string_view name);

}  // namespace qm
