#pragma once

#include <cstddef>

namespace qm {

// How many items ahead a long loop asks for what it will need.
inline constexpr size_t kPrefetchDistance = 12;

// Starts bringing an object into the cache. Thousands of bullets outgrow it, and a loop over them would
// otherwise spend most of its time waiting for memory.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* object) {
    constexpr size_t kCacheLine = 64;
    const char* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; offset < sizeof(T); offset += kCacheLine) __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

}  // namespace qm
