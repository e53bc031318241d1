/*
 * Checks where ObjectHeap places objects and that live ones never share memory. The first test
 * follows addresses through a few allocations and frees; the second fills memory with marks and
 * looks for damage. Free is given the size along with the pointer, so both tests keep the two
 * together.
 */
#include "engine/base/object_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace qm {
namespace {

// Blocks start at multiples of their size, so an address alone tells whether an object is the
// first in its block.
constexpr uintptr_t kBlockSize = 2 << 20;

#ifdef __SANITIZE_ADDRESS__
#define SKIP_UNDER_SANITIZER() GTEST_SKIP() << "the sanitizer's own heap stands in for the object heap"
#else
#define SKIP_UNDER_SANITIZER()
#endif

TEST(ObjectHeap, PutsObjectsMadeTogetherSideBySideOnCacheLinesAndGivesFreedRoomToTheSameSize) {
    SKIP_UNDER_SANITIZER();
    const auto startsBlock = [](const char* memory) {
        return reinterpret_cast<uintptr_t>(memory) % kBlockSize == 0;
    };
    // 232 bytes take four lines of 64, so the next object starts 256 further on.
    char* node = static_cast<char*>(ObjectHeap::Allocate(232));
    char* component = static_cast<char*>(ObjectHeap::Allocate(100));
    // Unless the first filled its block.
    EXPECT_TRUE(component == node + 256 || startsBlock(component));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(node) % 64, 0u);
    // What is smaller than a line keeps to a grain of 16, and the next large object moves on to a line.
    char* small = static_cast<char*>(ObjectHeap::Allocate(24));
    char* line = static_cast<char*>(ObjectHeap::Allocate(64));
    EXPECT_TRUE(small == component + 128 || startsBlock(small));
    EXPECT_TRUE(line == small + 64 || startsBlock(line));

    ObjectHeap::Free(component, 100);
    // 200 bytes need 256, so the freed room of 128 must not be handed out for them.
    char* larger = static_cast<char*>(ObjectHeap::Allocate(200));
    EXPECT_NE(larger, component);
    // 100 bytes took 128.
    EXPECT_EQ(ObjectHeap::Allocate(128), component);

    // The first object at component is already freed; what is freed here is the later one of 128
    // bytes at the same address.
    for (const auto& [memory, size] :
         {std::pair(node, 232), std::pair(larger, 200), std::pair(component, 128), std::pair(small, 24),
          std::pair(line, 64)}) {
        ObjectHeap::Free(memory, static_cast<size_t>(size));
    }
}

// Objects of every size, the large ones among them, made and freed in a random order: none overwrites
// another.
TEST(ObjectHeap, KeepsLiveObjectsApart) {
    struct Live {
        unsigned char* memory;
        size_t size;
        unsigned char mark;
    };
    // A fixed seed makes a failure repeat.
    RandomSource random(7);
    std::vector<Live> live;
    const auto intact = [](const Live& object) {
        for (size_t i = 0; i < object.size; ++i) {
            if (object.memory[i] != object.mark) return false;
        }
        return true;
    };
    for (int round = 0; round < 20'000; ++round) {
        // The upper bound is left out, so about one round in three frees and the number of live
        // objects keeps growing.
        if (!live.empty() && random.Int(0, 3) == 0) {
            const size_t pick = static_cast<size_t>(random.Int(0, static_cast<int>(live.size())));
            ASSERT_TRUE(intact(live[pick])) << "an object of " << live[pick].size << " bytes was overwritten";
            ObjectHeap::Free(live[pick].memory, live[pick].size);
            // The last object fills the gap, which keeps the list dense without shifting it.
            live[pick] = live.back();
            live.pop_back();
            continue;
        }
        const size_t size = static_cast<size_t>(random.Int(1, 1500));
        // The low byte of the round, so round 300 marks with 44 and objects made one after the
        // other differ.
        const auto mark = static_cast<unsigned char>(round);
        auto* memory = static_cast<unsigned char*>(ObjectHeap::Allocate(size));
        std::memset(memory, mark, size);
        live.push_back({memory, size, mark});
    }
    for (const Live& object : live) {
        EXPECT_TRUE(intact(object)) << "an object of " << object.size << " bytes was overwritten";
        ObjectHeap::Free(object.memory, object.size);
    }
}

}  // namespace
}  // namespace qm
