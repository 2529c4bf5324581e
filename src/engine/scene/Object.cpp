/*
 * Gives each Object a slot and generation from one process-wide table and takes the slot back on
 * destruction. Freed slots are reused, and the generation tells the new occupant from the old.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> free;
    size_t live = 0;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back({});
    }
    // Indexed afresh after the push_back, which may have moved the slots.
    table.slots[index].object = this;
    id_ = {index, table.slots[index].generation};
    ++table.live;
}

Object::~Object() {
    SlotTable& table = Table();
    Slot& slot = table.slots[id_.index];
    slot.object = nullptr;
    // If the object with id {3, 1} goes, slot 3 moves to generation 2 and the old id stops
    // matching. On wrap-around 0 is skipped, because IsAlive reads it as no object.
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push_back(id_.index);
    --table.live;
}

bool Object::IsAlive(ObjectId id) {
    const SlotTable& table = Table();
    return id.generation != 0 && id.index < table.slots.size() &&
           table.slots[id.index].generation == id.generation;
}

Object* Object::Lookup(ObjectId id) {
    return IsAlive(id) ? Table().slots[id.index].object : nullptr;
}

size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace engine
