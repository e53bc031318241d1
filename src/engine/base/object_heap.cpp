#include "engine/base/object_heap.h"

#include <sys/mman.h>

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

#include "engine/base/prefetch.h"

namespace qm {
namespace {

constexpr size_t kGrain = 16;
constexpr size_t kLargest = 1024;  // Larger objects are few, and go to the general heap.
constexpr size_t kBlockSize = size_t{2} << 20;

struct FreeCell {
    FreeCell* next;
};

struct Heap {
    std::array<FreeCell*, kLargest / kGrain> freeCells{};
    char* cursor = nullptr;
    char* end = nullptr;
    size_t allocations = 0;
};

// Never destroyed: objects that statics own may be freed after every destructor has run.
Heap& TheHeap() {
    static Heap& heap = *new Heap;
    return heap;
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__

// The address sanitizer finds a use after free only in memory that it hands out itself.
void* ObjectHeap::Allocate(size_t size) {
    ++TheHeap().allocations;
    return ::operator new(size);
}

void ObjectHeap::Free(void* memory, size_t size) {
    ::operator delete(memory, size);
}

#else

namespace {

size_t RoundUp(size_t size, size_t step) {
    return (size + step - 1) / step * step;
}

// An object of a cache line or more starts on one, so that the fields that its type puts first for the passes
// over thousands of its kind take as few lines as they can.
size_t Rounded(size_t size) {
    return size < kCacheLine ? RoundUp(size, kGrain) : RoundUp(size, kCacheLine);
}

char* AlignUp(char* at, size_t step) {
    return reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(at), step));
}

size_t ClassOf(size_t size) {
    return Rounded(size) / kGrain - 1;
}

char* NewBlock() {
    void* block = std::aligned_alloc(kBlockSize, kBlockSize);
    if (block == nullptr) throw std::bad_alloc();
    // A hint: where the system declines, the block is mapped in small pages and still dense.
    madvise(block, kBlockSize, MADV_HUGEPAGE);
    return static_cast<char*>(block);
}

}  // namespace

void* ObjectHeap::Allocate(size_t size) {
    Heap& heap = TheHeap();
    ++heap.allocations;
    if (size == 0 || size > kLargest) return ::operator new(size);
    FreeCell*& freed = heap.freeCells[ClassOf(size)];
    if (freed != nullptr) return std::exchange(freed, freed->next);

    const size_t rounded = Rounded(size);
    char* start = rounded < kCacheLine ? heap.cursor : AlignUp(heap.cursor, kCacheLine);
    if (heap.end - start < static_cast<ptrdiff_t>(rounded)) {
        // What is left of the old block is too little for this object; it serves none.
        start = NewBlock();
        heap.end = start + kBlockSize;
    }
    heap.cursor = start + rounded;
    return start;
}

void ObjectHeap::Free(void* memory, size_t size) {
    if (memory == nullptr) return;
    if (size == 0 || size > kLargest) return ::operator delete(memory, size);
    FreeCell*& freed = TheHeap().freeCells[ClassOf(size)];
    freed = new (memory) FreeCell{freed};
}

#endif

size_t ObjectHeap::Allocations() {
    return TheHeap().allocations;
}

}  // namespace qm
