/*
 * Hands out slots for objects and takes them back, reusing the most recently freed slot first.
 */
#include "platform/core/handle_table.h"

namespace engine {

ObjectId HandleTable::Register(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void HandleTable::Unregister(ObjectId id) {
    if (id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    // A stale or repeated id stops here, so no slot enters free_ twice. After {3, 1} is
    // unregistered, slot 3 has generation 2.
    if (slot.generation != id.generation) return;
    slot.object = nullptr;
    // Skip 0 on wrap-around: it is the null generation.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(id.index);
}

}  // namespace engine
