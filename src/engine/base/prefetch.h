#pragma once

#include <cstddef>

namespace qm {

// How many items ahead a long loop asks for what it will need.
inline constexpr size_t kPrefetchDistance = 12;
inline constexpr size_t kCacheLine = 64;

// Starts bringing the first `size` bytes at `start` into the cache. Thousands of bullets outgrow it, and a
// loop over them would otherwise spend most of its time waiting for memory.
[[gnu::always_inline]] inline void PrefetchBytes(const void* start, size_t size) {
    const char* bytes = static_cast<const char*>(start);
    for (size_t offset = 0; offset < size; offset += kCacheLine) __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + size - 1);
}

template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* object) {
    PrefetchBytes(object, sizeof(T));
}

}  // namespace qm
