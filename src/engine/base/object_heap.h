#pragma once

#include <cstddef>

namespace qm {

// Where nodes, components and the other objects live, apart from the strings and temporaries of the general
// heap. A battle visits thousands of bullets each step in the order in which they were switched on, which soon
// has nothing to do with where they lie. Spread thinly over small pages, 8,000 of them need more pages than the
// processor keeps mapped, and each visit waits for the mapping before it waits for the memory. Here objects lie
// densely, those made together side by side, in blocks that the system may map as large pages.
// An object of a cache line or more starts on one, so that what its type puts first takes as few lines as it can.
//
// Freed room goes to the next object of the same size. Blocks are never given back: a scene that ends leaves
// room for the next. Like objects themselves, it belongs to the main thread.
namespace ObjectHeap {

void* Allocate(size_t size);
void Free(void* memory, size_t size);

// How many times room was handed out, for the benchmarks that promise to allocate nothing.
size_t Allocations();

}  // namespace ObjectHeap

}  // namespace qm
