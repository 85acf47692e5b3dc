/*
 * Keeps the process-wide table that gives each Object a handle of slot index and generation. The
 * constructor registers the object and the destructor removes it. Freed slots are reused last in,
 * first out, before the table grows.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

using Slot = ObjectTable::Slot;

// Slot 0 stays empty so that a zero handle is always null.
struct Table {
    std::vector<Slot> slots{Slot{}};
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

Table& GetTable() {
    static Table table;
    return table;
}

}  // namespace

ObjectHandle ObjectTable::Add(Object* object) {
    Table& table = GetTable();
    std::uint32_t index = 0;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growing the vector may move its storage, so the cached pointer and count must be
        // refreshed here.
        slots_ = table.slots.data();
        slotCount_ = static_cast<std::uint32_t>(table.slots.size());
    }
    Slot& slot = table.slots[index];
    slot.object = object;
    ++table.live;
    return {index, slot.generation};
}

void ObjectTable::Remove(ObjectHandle handle) {
    Table& table = GetTable();
    if (Resolve(handle) == nullptr) {
        return;
    }
    Slot& slot = table.slots[handle.index];
    slot.object = nullptr;
    // Handles to the removed object keep the old generation, so they no longer match once the slot
    // is reused. Wrapping skips 0.
    ++slot.generation;
    if (slot.generation == 0) {
        slot.generation = 1;
    }
    table.freeSlots.push_back(handle.index);
    --table.live;
}

std::size_t ObjectTable::GetLiveCount() {
    return GetTable().live;
}

Object::Object() : handle_(ObjectTable::Add(this)) {}

Object::~Object() {
    ObjectTable::Remove(handle_);
}

}  // namespace engine
