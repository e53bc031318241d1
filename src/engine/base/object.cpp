/*
 * Gives each object a slot and a generation, which together let a Ref notice that its target has
 * gone. Construction takes a vacant slot or adds one, and retiring clears the slot and raises its
 * generation.
 */
#include "engine/base/object.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/object_heap.h"

namespace qm {
namespace {

// Slot 0 never holds an object, so that an empty Ref needs no test of its own.
constinit detail::ObjectSlot emptySlot;

struct SlotTable {
    std::vector<detail::ObjectSlot> slots{1};
    std::vector<uint32_t> vacant;
};

SlotTable& Table() {
    static SlotTable& table = *new SlotTable;  // Outlives every static that holds a Ref.
    return table;
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &emptySlot;

void detail::FailEmptyRef(const std::type_info& refType) {
    Fail("followed an empty Ref<{}>", TypeName(refType));
}

Object::Object() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        identity.slot = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growth may move the slots, and Refs read them through this pointer.
        detail::objectSlots = table.slots.data();
    } else {
        identity.slot = table.vacant.back();
        table.vacant.pop_back();
    }
    table.slots[identity.slot].object = this;
    identity.generation = table.slots[identity.slot].generation;
}

void* Object::operator new(size_t size) {
    return ObjectHeap::Allocate(size);
}

void Object::operator delete(void* memory, size_t size) {
    ObjectHeap::Free(memory, size);
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    detail::ObjectSlot& slot = detail::objectSlots[identity.slot];
    // Retiring early leaves the destructor nothing to do, even if a new object already holds the
    // slot.
    if (slot.generation != identity.generation) return;
    // After {1, 0} retires, slot 1 has generation 1: old Refs read null, and the next object there
    // is {1, 1}.
    slot = {nullptr, slot.generation + 1};
    Table().vacant.push_back(identity.slot);
}

}  // namespace qm
